#pragma once

#include <array>
#include <memory>

#include "core/Prelude.h"
#include "core/Singleton.h"

namespace game {

class BaseRobotAI;
class BaseTower;
class RobotController;

// Deals strategies to new robots, and finds the robot that a tower works for.
class RobotAIHelper : public Singleton<RobotAIHelper> {
public:
    // The four kinds take turns, across matches too, each at the level of the current map.
    std::unique_ptr<BaseRobotAI> GetRobotAI();
    // Null for the user's towers.
    Handle<RobotController> FindRobotHasTower(Handle<BaseTower> tower) const;

private:
    static constexpr std::array AIMoudles{"DefenceRobotAI", "AttackRobotAI", "ProductRobotAI", "BalanceRobotAI"};

    size_t AIMoudleCounter = 0;
};

}  // namespace game
