#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "robots/goals/RobotCondition.h"

namespace game {

class RobotAIDebugInfo;
class RobotController;
class RobotState;

// One goal of a robot, acting for the robot of its host state. Goals are shared because a tower that one of them
// ordered may arrive after its sequence has been dropped.
class RobotBehaviour : public std::enable_shared_from_this<RobotBehaviour> {
public:
    using Parameters = std::vector<std::any>;
    using Conditions = std::vector<std::shared_ptr<RobotCondition>>;

    template <class T>
    static std::shared_ptr<T> Create(RobotState& state, const Parameters& ps = {}) {
        auto behaviour = std::make_shared<T>();
        behaviour->SetHostState(state);
        behaviour->onCreate(ps);
        return behaviour;
    }

    virtual ~RobotBehaviour() = default;

    virtual std::string behaviourID() const { return "Invalid"; }
    // Tests the guards in order and stops at the first that fails.
    virtual bool CouldDo();
    // `state` is the machine's current stage, which for an all-state goal is not its host. It may be null.
    virtual void DoBehaviour(RobotState* /*state*/) {}
    virtual bool isComplete() const { return true; }
    virtual void onCreate(const Parameters& /*ps*/) {}
    virtual void GetStatus(RobotAIDebugInfo& /*info*/) {}

    void SetHostState(RobotState& state) { host = &state; }
    // Adds guards behind those it has, and returns the goal itself.
    std::shared_ptr<RobotBehaviour> SetConditions(const Conditions& added);

    // The host belongs to the robot's machine: a callback checks that the robot lives before it calls these.
    RobotState* hostState() const { return host; }
    Handle<RobotController> robot() const;

private:
    RobotState* host = nullptr;
    Conditions conditions;
};

}  // namespace game
