/*
 * Tests a goal's guards against the goal itself and finds its robot through the host state.
 * Without guards a goal may act at once.
 */
#include "robots/goals/RobotBehaviour.h"

#include <algorithm>

#include "robots/machine/RobotState.h"

namespace game {

bool RobotBehaviour::CouldDo() {
    return std::ranges::all_of(conditions, [this](const auto& condition) { return condition->FitCondition(*this); });
}

std::shared_ptr<RobotBehaviour> RobotBehaviour::SetConditions(const Conditions& added) {
    conditions.insert(conditions.end(), added.begin(), added.end());
    // Throws unless a shared_ptr already owns the goal, as after Create.
    return shared_from_this();
}

Handle<RobotController> RobotBehaviour::robot() const {
    return host ? host->robot : Handle<RobotController>();
}

}  // namespace game
