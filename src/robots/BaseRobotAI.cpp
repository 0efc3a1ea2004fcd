/*
 * Sets up a robot's strategy and ticks its machine before its all-state goals.
 */
#include "robots/BaseRobotAI.h"

namespace game {

void BaseRobotAI::Init(CFSM& machine) {
    cFSM = &machine;
    auto host = std::make_unique<EmptyState>();
    host->BindRobot(machine);
    // Added before the collection is made, whose goals find their robot through this state.
    machine.AddState(std::move(host));
    onInit(machine);
    allStateCollection = GetAllStateCollcetion();
}

std::unique_ptr<RobotBehaviourCollection> BaseRobotAI::GetAllStateCollcetion() {
    return RobotBehaviourCollection::Create(*cFSM, {});
}

void BaseRobotAI::Tick(float timeHeap) {
    if (cFSM) cFSM->TickTime(timeHeap);
    if (allStateCollection) allStateCollection->Tick(timeHeap);
}

void BaseRobotAI::BeginAllStateCollection() {
    // Needs Init first, as the collection is null until then.
    allStateCollection->Begin();
}

}  // namespace game
