#include "playtest/players/Walking.h"

#include "battle/characters/PlayerController.h"
#include "battle/characters/RobotController.h"
#include "battle/map/MapManager.h"
#include "battle/match/Brennock.h"
#include "engine/input/Input.h"
#include "engine/navigation/PathGraph.h"
#include "playtest/Sight.h"
#include "towers/DiggingTower.h"
#include "towers/TowerManager.h"

namespace playtest {
namespace {

constexpr float StickTilt = 120;
constexpr float CornerReached = 0.15f;
constexpr float LongestWalk = 28;

Handle<DiggingTower> ChooseSeam(const std::string& roomName) {
    if (!roomName.empty()) return TowerManager::Instance().GetTower<DiggingTower>(roomName);
    const Brennock& match = *Brennock::Instance();
    const auto reluctance = [&](const Handle<DiggingTower>& seam) {
        const bool wanted = std::ranges::any_of(
            match.GetRobots(), [&](const auto& robot) { return robot && robot->m_tuple.second == seam; });
        return std::tuple(seam->GameStart, wanted, Distance(seam->Position(), match.player->Position()));
    };
    return std::ranges::min(TowerManager::Instance().GetAllDig(), {}, reluctance);
}

// The miner walks in eight directions only, so the stick is held in one of those.
Vec2 Heading(Vec2 from, Vec2 to) {
    for (const Vec2 corner : MapManager::Instance()->path->GetInChildren<PathGraph>()->FindPath(from, to)) {
        if (Distance(from, corner) > CornerReached)
            return Rotated({1, 0}, std::round(AngleOf(corner - from) / 45) * 45);
    }
    return Normalized(to - from);
}

}  // namespace

void WalkIntoRoom(Driver& driver, const std::string& roomName) {
    const Brennock& match = *Brennock::Instance();
    driver.Until("UIGame");
    const std::optional<Vec2> grip = TapPointOf("UIGame/Joystick");
    if (!grip) throw StepFailed("the joystick cannot be reached");

    Input& input = Service<Input>();
    input.Press(*grip);
    driver.Step();
    Handle<DiggingTower> seam;
    const bool arrived = driver.WaitUntil(
        [&] {
            if (!match.player || match.GetPlayerRoom()) return true;
            if (!seam || seam->GameStart) seam = ChooseSeam(roomName);
            input.Move(*grip + Heading(match.player->Position(), seam->Position()) * StickTilt);
            return false;
        },
        LongestWalk);
    input.Release(input.PointerPosition());
    driver.Step(2);
    if (!arrived) {
        const Vec2 stuckAt = match.player->Position();
        throw StepFailed(fmt::format("the miner got no further than {:.2f}, {:.2f}", stuckAt.x, stuckAt.y));
    }
}

}  // namespace playtest
