#pragma once

#include "core/Prelude.h"
#include "engine/render/PictureAsk.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class BaseCharacter;
class MinMapRoom;
class ObjectPool;
class RobotController;
class ZombieSoldierController;

// The whole map drawn small: a marker for each room, and a symbol that follows each character. Maps are centred on the
// world's origin, so the drawing area has its pivot at the top right.
class MiniMap : public Component {
public:
    void InitMiniMap(const std::vector<Handle<RobotController>>& ais);
    void StopUpdateMinimap();
    void AppearsZombieSoldier(Handle<ZombieSoldierController> zombieSoldier);
    // These do nothing for a room without a marker.
    void ShowAttackRoomState(const std::string& roomName, float progress);
    void ShowDeathState(const std::string& roomName);
    Handle<MinMapRoom> GetRoom(const std::string& roomName) const;
    // Logs where the room markers are.
    void Test() const;

    // These run in step: the user's miner, the boss, the robots, then the soldiers as they came out.
    std::vector<Handle<SceneObject>> playersTrans;
    std::vector<Handle<BaseCharacter>> m_characters;
    std::vector<Handle<SceneObject>> playerPoints;
    // The images of the symbols, as they were made.
    std::vector<Handle<Image>> pointImages;

    Handle<Image> miniMap;
    Handle<SceneObject> m_mask;
    // Inactive samples, to be copied.
    Handle<SceneObject> point;
    Handle<SceneObject> m_room;

private:
    struct Look {
        const engine::PictureAsk& sprite;
        float size;
    };

    void OnCreate() override;
    void Track(Handle<BaseCharacter> character, Look look);
    void MoveSymbols();
    void CreateRooms();
    Vec2 ToMinimap(Vec2 world) const;

    std::vector<Handle<MinMapRoom>> m_roomScripts;
    float mapSize_x = 1, mapSize_y = 1;
    float minimapSize_x = 1, minimapSize_y = 1;
    Handle<ObjectPool> pool;
};

}  // namespace game
