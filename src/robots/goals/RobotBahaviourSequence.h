#pragma once

#include <memory>
#include <vector>

namespace game {

class RobotBehaviour;
class RobotState;

// Goals that are met strictly one after the other.
class RobotBahaviourSequence {
public:
    static std::shared_ptr<RobotBahaviourSequence> Create(std::vector<std::shared_ptr<RobotBehaviour>> behaviours);

    // One attempt at the current goal. The sequence moves on only when the goal has just acted and is then complete,
    // so a goal that is already met still waits for its guards.
    void DoSequence(RobotState* state);

    bool isComplete() const { return stepIndex >= behaviourSequence.size(); }
    // Null once the sequence is complete.
    RobotBehaviour* curBehaviour() const { return isComplete() ? nullptr : behaviourSequence[stepIndex].get(); }
    int StepIndex() const { return static_cast<int>(stepIndex); }

private:
    std::vector<std::shared_ptr<RobotBehaviour>> behaviourSequence;
    size_t stepIndex = 0;
};

}  // namespace game
