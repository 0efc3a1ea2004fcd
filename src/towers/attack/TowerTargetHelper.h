#pragma once

#include <unordered_set>
#include <vector>

#include "core/Singleton.h"

namespace game {

class DoorTower;
class ZombieSoldierController;

// Hands a room's guns the soldiers to shoot at, a different one to each gun that asks in the same frame, so that they
// spread their fire. Range is the caller's to check.
class TowerTargetHelper : public Singleton<TowerTargetHelper> {
public:
    // Only this many soldiers, the nearest to the room's door, are considered.
    static constexpr std::size_t maxRoomTargetCount = 30;

    // The live soldier nearest to `refrence`, or null.
    Handle<ZombieSoldierController> GetNearestTarget(Handle<SceneObject> room, Vec2 refrence, bool couldRepeat);
    void Clean() { roomTargetMap.clear(); }

private:
    struct RoomTarget {
        float sqrDistance;
        Handle<ZombieSoldierController> baseCharacter;
    };

    struct RoomTargetList {
        explicit RoomTargetList(Handle<SceneObject> room) : room(room) {}

        Handle<DoorTower> roomDoor();
        void UpdateSoldiers();
        Handle<ZombieSoldierController> GetNearestTarget(Vec2 refrence, bool couldRepeat);

        std::int64_t TickFrame = -1;
        std::vector<RoomTarget> room_targets;
        // The soldiers handed out since the last rebuild.
        std::unordered_set<const ZombieSoldierController*> aimable_targets;
        Handle<SceneObject> room;
        Handle<DoorTower> _roomDoor;
    };

    std::vector<RoomTargetList> roomTargetMap;
};

}  // namespace game
