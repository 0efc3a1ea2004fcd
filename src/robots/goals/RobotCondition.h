#pragma once

namespace game {

class RobotBehaviour;

// A guard on one goal: the goal acts only while all its guards hold.
class RobotCondition {
public:
    virtual ~RobotCondition() = default;

    virtual bool FitCondition(RobotBehaviour& /*behaviour*/) { return true; }
};

}  // namespace game
