/*
 * Deals out strategies to robots and finds the robot that holds a tower.
 */
#include "robots/RobotAIHelper.h"

#include <fmt/format.h>

#include "battle/characters/RobotController.h"
#include "battle/match/Brennock.h"
#include "robots/strategies/Strategies.h"

namespace game {

std::unique_ptr<BaseRobotAI> RobotAIHelper::GetRobotAI() {
    // Takes the kinds in turn: with three of them, the fourth call gets the first again.
    const char* kind = AIMoudles[AIMoudleCounter++ % AIMoudles.size()];
    // On map 3 a kind X is first sought as X_Lv3, and the plain X serves where that gives null.
    auto strategy = MakeStrategy(fmt::format("{}_Lv{}", kind, Brennock::Instance()->curMapID));
    return strategy ? std::move(strategy) : MakeStrategy(kind);
}

Handle<RobotController> RobotAIHelper::FindRobotHasTower(Handle<BaseTower> tower) const {
    const auto match = Brennock::Instance();
    if (!match) return {};
    for (const auto& robot : match->m_robots) {
        if (robot && robot->ContainTower(tower)) return robot;
    }
    return {};
}

}  // namespace game
