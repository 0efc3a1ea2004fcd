#pragma once

#include "core/Prelude.h"
#include "robots/goals/RobotCondition.h"

namespace game {

class DoorTower;

// For a build goal: the kind has a price, and the robot can pay it.
class RobotBuildCondition : public RobotCondition {
public:
    bool FitCondition(RobotBehaviour& behaviour) override;
};

// For a level-up goal: there is a tower to raise, and the robot can pay for its next level.
class RobotLvUpResCondition : public RobotCondition {
public:
    bool FitCondition(RobotBehaviour& behaviour) override;
};

// For a level-up goal: the tower has a next level, and the robot has the door or generator that the level asks for.
class RobotLvUpBuildingCondition : public RobotCondition {
public:
    bool FitCondition(RobotBehaviour& behaviour) override;
};

// For a repair goal: the door is below half its blood, and no repair is cooling.
class RobotRepairDoorCondition : public RobotCondition {
public:
    bool FitCondition(RobotBehaviour& behaviour) override;

private:
    Handle<DoorTower> doorTower;
};

// For any goal: the robot has that many coins.
class RobotCoinCondition : public RobotCondition {
public:
    explicit RobotCoinCondition(int coins) : need_coin(coins) {}
    bool FitCondition(RobotBehaviour& behaviour) override;

    int need_coin;
};

// Notes an amount of electricity without holding any goal back.
class RobotPowerCondition : public RobotCondition {
public:
    explicit RobotPowerCondition(int power) : need_power(power) {}

    int need_power;
};

}  // namespace game
