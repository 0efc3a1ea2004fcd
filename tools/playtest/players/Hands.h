#pragma once

#include "data/TowerType.h"
#include "playtest/Driver.h"

namespace game {
class BaseTower;
}

// What a player does in its room, tap by tap. Each is false, with the panel closed again, when the game refused or
// something got in the way.
namespace playtest {

// Drags the view until the cell is clear of the screen's edges, and taps it.
void TapCell(Driver& driver, Vec2 cell);
// Guns go as near to the door as there is room, everything else as far from it.
bool Build(Driver& driver, TowerType type);
bool Upgrade(Driver& driver, Handle<BaseTower> tower);
// Taps what the first match's guide points at with a hand, on the screen or on the map, once one is there.
void TapGuideHand(Driver& driver);

}  // namespace playtest
