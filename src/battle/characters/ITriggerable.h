#pragma once

#include <string>

#include "battle/characters/CharacterKinds.h"
#include "core/Prelude.h"

namespace game {

// A unit as contact filters see it: its side and the name of its kind. Any unit can be given to the joystick.
class ITriggerable : public Component {
public:
    // The stick's direction, each axis from -1 to 1.
    virtual void MoveControl(Vec2 /*direction*/) {}

    LogicCamp Camp = LogicCamp::Player;
    std::string TriggerUnitType;
};

}  // namespace game
