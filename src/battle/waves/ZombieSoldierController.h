#pragma once

#include "battle/characters/BaseCharacter.h"
#include "battle/waves/IHitBack.h"
#include "core/time/TickData.h"
#include "data/TowerType.h"
#include "data/tables/Tables.h"
#include "engine/physics/Contact.h"

namespace engine {
class Avoidance;
class DestinationSetter;
}  // namespace engine

namespace game {

class BaseTower;
class CountItem;
class KelmAIPath;

// One zombie of a wave. Once let out it runs itself: it walks to a room's door and beats on it, tramples the towers
// behind, destroys the room at its digging tower and looks for the next, until it is shot and goes back to its pool.
// Walking and attacking are in ZombieSoldierAttack.cpp, the rest in ZombieSoldierController.cpp.
class ZombieSoldierController : public BaseCharacter, public IHitBack, public ContactListener {
public:
    // Of the rig of the soldier of that EnemyId.
    static const AnimationAsk DeadName, WalkName;

    using BaseCharacter::Init;
    // Begins a life as a soldier of that kind, as strong as the boss's level makes it.
    void Init(const std::string& name, int id) override;
    int GetMaxBlood() const override;
    // Ends all that it does, before it goes back to its pool.
    void Release();

    // Walks to `target` to attack `tower`. Without a tower it only follows the target until it has chosen a room.
    void OnAttack(Handle<SceneObject> target, Handle<BaseTower> tower, bool updateDestination);
    // Chooses the room that the boss attacks next, and sets out for it a frame later.
    Routine OnAttackNextOne();
    // Starts that routine, for as long as this life lasts.
    void ChooseNextTarget();

    void onHitBack(Vec2 direction) override;
    void onHitBackEnd() override;
    float hitBackTime() const { return real_hitBackDistance / hitBackSpeed; }
    void ShowHarm(int harm, TowerType towerType);
    void onHitRed();

    void CloseRVO() { SwitchAvoidance(false); }
    void OpenRVO() { SwitchAvoidance(true); }
    void EnableMove(bool enabled);
    void Stop();
    void OnVisible();
    void OnInvisible();

    bool GetIsDeath() const { return m_isDeath; }
    // What a hit must name to reach this soldier.
    const std::string& GetName() const { return m_name; }
    void SetZombieID(int id) { zombieId = id; }
    int GetZombieID() const { return zombieId; }
    void SetSelectedAttack() { m_isSelectedAttack = true; }
    bool GetSelectedAttackState() const { return m_isSelectedAttack; }
    void ResetTimes(int tick);

    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;

    Handle<SceneObject> m_headTrans;
    Handle<KelmAIPath> m_aiPath;
    Handle<DestinationSetter> m_destinationSetter;
    Handle<Avoidance> m_rvoCtrl;
    std::string m_name;
    Handle<SceneObject> m_target;
    Callback<> m_moveEnd;
    bool m_isDeath = false;
    Handle<BaseTower> m_tower;
    bool m_isSelectedAttack = false;
    int m_doorDirection = 0;
    int m_level = 1;
    float Seppd = 0;
    // The towers of the broken room as the trampling check last found them.
    std::vector<Handle<BaseTower>> m_corruptedTowerList;
    std::string ZSDName;
    std::shared_ptr<TickData> deadTD;
    int zombieId = 0;
    const Zombie::Row* zombieData = nullptr;
    const Enemy::Row* enemyData = nullptr;
    int times = 0;
    Handle<CountItem> harmItemController;
    Handle<SceneObject> harmShowPos;
    float hitBackDistance = 1;
    float hitBackSpeed = 1;
    bool underHitBack = false;
    float hitbackTimer = 0;
    float real_hitBackDistance = 0;
    Vec2 hitBackVelocity{0, 0};
    std::shared_ptr<TickData> hitRed_td;
    Vec2 ViewPoint{0, 0};
    bool visible = true;

protected:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    struct Goal {
        Handle<SceneObject> target;
        Handle<BaseTower> tower;
    };

    void RefresData();
    void SetROVLayer();
    void SwitchAvoidance(bool on);
    void InitHarmShow();
    void DecreaseBlood(const EventArgs& args);
    void Die();
    void LeaveTheField();
    void UnRegist();

    void SetTarget(Handle<SceneObject> target, bool updateDestination);
    void StartMove();
    void JoinRoom(const std::string& roomName);
    void CheckStop();
    void OnAttackDoor();
    void HitDoor(int tick);
    bool NamesOwnRoom(const EventArgs& args) const;
    void DestroyDoor(const EventArgs& args);
    void UpdateDestroyTower();
    void UnLoadZombieSoldierEvent();
    void StopUpdateCorruptedTower() { UnLoadZombieSoldierEvent(); }
    void OnAttackPlayer(Handle<BaseTower> tower);
    void KillRobot(const EventArgs& args);
    Goal GetAttackTarget() const;

    // Owns its listeners, registered callbacks and routines from Init to its death or release, so that none of them
    // reaches a corpse, or the next life of this pooled object.
    std::unique_ptr<Tracked> life;
    Handle<SceneObject> blockingDoor;
};

}  // namespace game
