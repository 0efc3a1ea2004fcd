/*
 * Ties a stage to its machine: Enter binds the robot before GetCollection builds the goals, so
 * that they can use it, and Stay ticks them.
 */
#include "robots/machine/RobotState.h"

#include "robots/goals/RobotBehaviourCollection.h"
#include "robots/machine/FSMCore.h"

namespace game {

RobotState::RobotState() = default;
RobotState::~RobotState() = default;

void RobotState::Enter(FSMCore& fsm) {
    BindRobot(fsm);
    be_collection = GetCollection();
    be_collection->Begin();
}

void RobotState::Stay(FSMCore& fsm, float timeHeap) {
    be_collection->Tick(timeHeap);
    if (be_collection->isComplete()) onCollectionComplete(fsm);
}

std::unique_ptr<RobotBehaviourCollection> RobotState::GetCollection() {
    return RobotBehaviourCollection::Create(*machine, {});
}

void RobotState::BindRobot(const FSMCore& fsm) {
    machine = &fsm;
    // The pointer form gives null instead of throwing when customData is empty or holds another
    // type.
    const auto* played = std::any_cast<Handle<RobotController>>(&fsm.customData);
    robot = played ? *played : Handle<RobotController>();
}

}  // namespace game
