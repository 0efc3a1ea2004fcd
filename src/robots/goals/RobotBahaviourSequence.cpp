/*
 * Gives the current goal one attempt and moves on by at most one goal a call.
 */
#include "robots/goals/RobotBahaviourSequence.h"

#include "robots/goals/RobotBehaviour.h"

namespace game {

std::shared_ptr<RobotBahaviourSequence> RobotBahaviourSequence::Create(
    std::vector<std::shared_ptr<RobotBehaviour>> behaviours) {
    auto sequence = std::make_shared<RobotBahaviourSequence>();
    sequence->behaviourSequence = std::move(behaviours);
    return sequence;
}

void RobotBahaviourSequence::DoSequence(RobotState* state) {
    RobotBehaviour* behaviour = curBehaviour();
    if (!behaviour || !behaviour->CouldDo()) return;
    behaviour->DoBehaviour(state);
    // A build whose tower is still on its way is incomplete here, so a later attempt takes this
    // step.
    if (behaviour->isComplete()) ++stepIndex;
}

}  // namespace game
