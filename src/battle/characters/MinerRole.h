#pragma once

#include "data/DataManager.h"

namespace game {

// The character row whose rig and speed a miner takes. A record that names no known character, as in a match started
// without its list of players, is told once a match as a fault of the table and plays the first character rather
// than fail.
const Character::Row& MinerRole(int roleId);

}  // namespace game
