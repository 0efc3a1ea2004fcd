/*
 * Mirrors a robot into plain fields for display. The strategy's class name is read once at the
 * start, while purse, stage and the goal drawn last are refreshed with each update.
 */
#include "robots/debug/RobotAIDebugger.h"

#include "battle/characters/RobotController.h"
#include "core/utils/TypeName.h"
#include "robots/BaseRobotAI.h"
#include "robots/goals/RobotBehaviour.h"

namespace game {

void RobotAIDebugger::OnStart() {
    robot = Object().Get<RobotController>();
    if (const BaseRobotAI* strategy = robot ? robot->robotAI.get() : nullptr)
        AIMoudleName = TypeName(typeid(*strategy));
}

void RobotAIDebugger::OnUpdate() {
    if (!robot) return;
    Coin = robot->Coins();
    Electric = robot->Electric();
    const auto* stage = robot->cFSM ? dynamic_cast<RobotState*>(robot->cFSM->CurState()) : nullptr;
    // Before the machine's first switch there is no stage: the purse is already current, but the
    // fields below keep their old values.
    if (!stage) return;

    CurState = TypeName(typeid(*stage));
    // Rewinding makes this frame's lines overwrite the last frame's.
    CurBehaviourInfo.ResetIndex();
    const RobotBahaviourSequence* sequence = stage->collection()->curSeq();
    if (!sequence) {
        CurBehaviourInfo.AddInfo("Null Sequence!");
    } else if (RobotBehaviour* behaviour = sequence->curBehaviour()) {
        behaviour->GetStatus(CurBehaviourInfo);
    } else {
        CurBehaviourInfo.AddInfo("Null Behaviour!");
    }
}

}  // namespace game
