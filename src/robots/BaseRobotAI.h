#pragma once

#include <memory>

#include "robots/goals/RobotBehaviourCollection.h"
#include "robots/machine/CFSM.h"
#include "robots/machine/RobotState.h"

namespace game {

// A robot's strategy: the stages in its machine, and the all-state goals that run beside whichever stage is current.
// The robot owns both the strategy and the machine. It calls Init once its handle is in the machine's customData,
// Tick every frame, and onBegin when it has settled in its room.
class BaseRobotAI : public Tracked {
public:
    // Never entered: the all-state goals find their robot through it.
    class EmptyState : public RobotState {};

    void Init(CFSM& machine);
    virtual void onInit(CFSM& /*machine*/) {}
    virtual std::unique_ptr<RobotBehaviourCollection> GetAllStateCollcetion();
    virtual void onBegin(CFSM& /*machine*/) {}
    virtual void Tick(float timeHeap);
    void BeginAllStateCollection();

    CFSM* cFSM = nullptr;
    std::unique_ptr<RobotBehaviourCollection> allStateCollection;

protected:
    BaseRobotAI() = default;
};

}  // namespace game
