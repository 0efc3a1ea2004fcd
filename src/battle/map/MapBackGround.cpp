/*
 * Answers where a room's door is and switches the colliders that steer the zombies. Back doors
 * count for path finding only once BackDoorScan has enabled their colliders; each door shut after
 * that needs a new scan.
 */
#include "battle/map/MapBackGround.h"

#include "battle/map/MapManager.h"
#include "battle/map/plan/MapPlan.h"
#include "battle/match/Brennock.h"
#include "engine/physics/Collider.h"

namespace game {

Handle<DoorPos> MapBackGround::GetRoomDoorPos(const std::string& roomName) const {
    const auto marker = std::ranges::find(doorPos, roomName, [](Handle<DoorPos> door) { return door->Name(); });
    return marker == doorPos.end() ? nullptr : *marker;
}

void MapBackGround::HideZombieCollider() {
    for (const Handle<Collider>& obstacle : zombieObstacle) obstacle->SetEnabled(false);
}

void MapBackGround::BackDoorScan() {
    if (Brennock::Instance()->curMapID != MapPlan::BackDoorMapID) return;
    for (const Handle<SceneObject>& door : backDoors) door->Get<Collider>()->SetEnabled(true);
    MapManager::Instance()->PathScan();
}

void MapBackGround::CloseBackDoor(int roomNumber) {
    if (backDoors.empty()) return;
    // Room 1 has index 0; a number outside the list makes at() throw.
    SceneObject& door = *backDoors.at(roomNumber - 1);
    // Activated before the scan, so that the scan meets a door that is there.
    door.SetActive(true);
    // Shut after the scan, it would otherwise stay a way in for the zombies.
    if (door.Get<Collider>()->IsEnabled()) MapManager::Instance()->PathScan();
}

}  // namespace game
