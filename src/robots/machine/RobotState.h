#pragma once

#include <memory>

#include "core/Prelude.h"
#include "robots/machine/FSMState.h"

namespace game {

class RobotBehaviourCollection;
class RobotController;

// A stage of a robot's strategy. Each entry builds its goals anew, so whatever they count is counted then.
class RobotState : public FSMState {
public:
    RobotState();
    ~RobotState() override;

    void Enter(FSMCore& fsm) override;
    void Stay(FSMCore& fsm, float timeHeap) override;
    virtual std::unique_ptr<RobotBehaviourCollection> GetCollection();
    // Called every frame while all the goals are met.
    virtual void onCollectionComplete(FSMCore& /*fsm*/) {}

    // Takes the robot that the machine plays.
    void BindRobot(const FSMCore& fsm);
    // The goals of the current visit; null before the first.
    RobotBehaviourCollection* collection() const { return be_collection.get(); }

    Handle<RobotController> robot;

protected:
    // The machine that last bound or entered this state; it owns the state.
    const FSMCore* machine = nullptr;

private:
    std::unique_ptr<RobotBehaviourCollection> be_collection;
};

}  // namespace game
