#pragma once

#include "battle/match/Brennock.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"

namespace game {

// Null before the user has a room, and once its door is broken.
inline Handle<DoorTower> UserDoor() {
    return TowerManager::Instance().GetTower<DoorTower>(Brennock::Instance()->GetPlayerRoom());
}

}  // namespace game
