#pragma once

namespace game {

class FSMCore;

// A state of an FSMCore. `timeHeap` is the frame's game time in seconds.
class FSMState {
public:
    virtual ~FSMState() = default;

    virtual void Enter(FSMCore& /*fsm*/) {}
    virtual void Stay(FSMCore& /*fsm*/, float /*timeHeap*/) {}
    virtual void Exit(FSMCore& /*fsm*/) {}
};

}  // namespace game
