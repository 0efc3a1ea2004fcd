#pragma once

#include "robots/goals/RobotBehaviour.h"

namespace game {

// The robot's counterpart of the repair button: five quick repairs of its door, then nearly a minute of cooling.
// It is always cooling right after it acts, so its sequence never moves past it and it serves the whole match.
class RobotRepairDoorBehaviour : public RobotBehaviour {
public:
    // Percent of the door's full blood.
    static constexpr int repaireCount = 10;

    void DoBehaviour(RobotState* state) override;
    bool isComplete() const override { return !isCooling; }
    void GetStatus(RobotAIDebugInfo& info) override;

    bool IsCooling() const { return isCooling; }
    void Tick(int time);
    void ResetData();

private:
    static constexpr int StepsInCycle = 60;
    static constexpr int RepairsInCycle = 5;

    int MaxCD = StepsInCycle;
    int MaxRepairTime = RepairsInCycle;
    bool isCooling = false;
};

}  // namespace game
