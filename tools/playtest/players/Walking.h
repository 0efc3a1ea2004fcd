#pragma once

#include "playtest/Driver.h"

namespace playtest {

// Steers the user's miner by the joystick until it is shut into a room: the one named, or else the nearest that no
// robot is heading for.
void WalkIntoRoom(Driver& driver, const std::string& roomName = "");

}  // namespace playtest
