#pragma once

#include "data/tables/Tables.h"
#include "towers/BaseTower.h"

namespace game {

class DoorTower;
class GuideItem;
class RobotController;

// A room's gold seam. The first miner to come near takes the room: the door shuts behind it, and from then on the
// seam pays it coins every second. The boss ends a room by destroying this tower.
class DiggingTower : public BaseTower {
public:
    static constexpr TowerType Type = TowerType::DigTower;

    using BaseTower::Init;
    // Sets the door up too, which must stand open in the room already.
    void Init(Handle<DoorTower> door);
    void LevelUp() override;
    void ReturnPool() override;

    // Null once the door is broken.
    Handle<DoorTower> GetDoor() const { return doorTower; }
    void SetDoor(Handle<DoorTower> door);
    bool GetDiggingState() const { return GameStart; }
    void SetGuideItem(Handle<GuideItem> marker) { m_guideItem = marker; }

    Handle<SceneObject> characterStayPos;
    float distance = 0;      // to the user's miner, when last measured
    float range = 1;         // how near a miner must come
    bool GameStart = false;  // the room is taken
    Handle<DoorTower> doorTower;
    Handle<GuideItem> m_guideItem;
    bool isPlayer = false;
    const Production::Row* digData = nullptr;  // Of its level.
    int digTalentData = 0;                     // extra coins a second

private:
    void OnDestroy() override;
    void ChangeIcon() override { ShowLevelSprite(); }
    void CheckStart();
    void StartMining(bool byPlayer, Handle<RobotController> robot);
    void CloseDoor(Handle<RobotController> robot);
    void SettlePlayer();
    void RefreshData();
    void Mining(Handle<RobotController> robot);
};

}  // namespace game
