#pragma once

#include "core/events/EventArgs.h"
#include "towers/BaseTower.h"

namespace engine {
class Collider;
}

namespace game {

class CountItem;
class DoorPos;
class Progress;

// A room's door: stands open until someone digs in the room, then takes the zombies' blows, heals on repair, and
// breaks at zero blood. The user's door offers one repair a match before it breaks.
class DoorTower : public BaseTower {
public:
    static constexpr TowerType Type = TowerType::DoorTower;

    void Init() override;
    void LevelUp() override;
    void ReturnPool() override;
    void CloseDoor();
    void OpenDoor();

    // The listeners of ZombieAttack, FixDoor and Thorn, and the debug one of TestDoorLevelUp.
    void DecreaseBlood(const EventArgs& args);
    void AddBlood(const EventArgs& args);
    void CheckShowThorn(const EventArgs& args);
    void TestLevelUp();

    // At zero blood, offers the repair or destroys the door.
    void CheckBlood();
    void ResetBloodShow();
    // From 0 to 1.
    float GetBloodProgress() const;
    // The bar shows only while the door is damaged.
    void UpdateProgressState(float bloodNow);

    // Where the boss and the soldiers walk to. These belong to the room, and so outlast the door.
    Handle<SceneObject> GetAttackPos();
    Handle<SceneObject> GetSoldierAttackPos();
    Handle<SceneObject> GetAttackTrans(int doorDirection) const;
    int GetDoorDirection() const;

    // The repair button's hammer, which goes before the repair station's wrench.
    void ShowFixAnimation();
    void HideFixAnimation();
    void ShowRepaireFixAnimation();
    void HideFixRepaireAnimation();

    void ShowThorn();
    void HideThorn();
    void InitShowThorn() { HideThorn(); }

    Handle<Collider> m_collider;
    Handle<SceneObject> m_fixObj;
    Handle<ClipPlayer> m_fixAnimation;
    Handle<SceneObject> m_attackTopTrans;
    Handle<SceneObject> m_attackBottomTrans;
    Handle<SceneObject> m_repaireFixObj;
    Handle<ClipPlayer> m_repaireFixAnimation;
    Handle<SpriteRenderer> m_progressBg;
    Handle<SpriteRenderer> m_progressForground;
    Handle<DoorPos> doorPos;
    Handle<Progress> bloodProgress;
    Handle<SceneObject> attackTrans;
    Handle<SceneObject> soldierAttackTrans;
    bool IsInvincible = false;
    Handle<SpriteRenderer> thornRender;
    Handle<CountItem> harmItemController;
    Handle<SceneObject> harmShowPos;
    float doorTalentData = 0;      // the share of each blow that the user's talents absorb
    int doorRepairTalentData = 0;  // percent healed each second

private:
    void OnDestroy() override;
    void ChangeIcon() override;
    void InitHarmShow();
    // The debug level-up of robots' doors.
    void TestInit();
    void TestUnRegist();
    void InitTalentInfo();
    void CheckTalentRecover();
    // As if FixDoor came with the talent's percent.
    void TalentRecover();
    void Heal(int percent);
    void ShowHarm(int harm);
    void SlideTo(Vec2 position);
    Handle<SceneObject> PlaceAnchor(Handle<SceneObject>& anchor, const std::string& name, Vec2 position) const;
};

}  // namespace game
