#pragma once

#include <string>
#include <vector>

#include "battle/map/DoorPos.h"
#include "battle/map/ZombieHome.h"

namespace engine {
class Collider;
}

namespace game {

// Where the soldiers sent against a room come from.
struct SoliderBirthPos {
    std::string attackRoomName;
    std::vector<Handle<SceneObject>> pos;
};

// The middle of a room, for the minimap.
struct RoomPosition {
    int roomNumber = 0;
    float x = 0;
    float y = 0;
    std::string path;
};

// A map's layout: the places that the map file does not hold. It sits on the background object, beside the picture
// whose bounds are the map's and the collider that borders the camera.
class MapBackGround : public Component {
public:
    Handle<SceneObject> NoviceGuidePanel() const { return noviceGuidePanel; }
    const std::vector<SoliderBirthPos>& GetBirthPoses() const { return m_birthPos; }
    float GetSoliderIntervals() const { return soliderIntervals; }
    const std::vector<RoomPosition>& GetRoomPositions() const { return m_roomPositions; }
    Vec2 GetAIBirthPostion(int index) const { return aiBirthPostion.at(index)->Position(); }
    // Null for a room without a marker.
    Handle<DoorPos> GetRoomDoorPos(const std::string& roomName) const;

    void HideZombieCollider();
    // From now on the back doors that are shut bar the way.
    void BackDoorScan();
    void CloseBackDoor(int roomNumber);

    std::vector<SoliderBirthPos> m_birthPos;
    float soliderIntervals = 0;
    std::vector<RoomPosition> m_roomPositions;
    Handle<SceneObject> noviceGuidePanel;
    std::vector<Handle<Collider>> zombieObstacle;
    Vec2 zombieBirthPos{0, 0};
    std::vector<Handle<ZombieHome>> zombieHomes;
    std::vector<Handle<DoorPos>> doorPos;
    std::vector<Handle<SceneObject>> aiBirthPostion;
    std::vector<Handle<SceneObject>> backDoors;  // one a room on the map of back doors, room 1's first; else none
};

}  // namespace game
