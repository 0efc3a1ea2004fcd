#pragma once

#include <utility>

#include "data/tables/Tables.h"
#include "towers/BaseTower.h"

namespace game {

class CountItem;
class DoorTower;
class ZombieSoldierController;

// What the gun, the rocket gun and the drone share: a row of the gun table, a look round on every tick, a rhythm of
// fire, and hits that are announced to the zombies and to the room's cash machines.
class AttackTower : public BaseTower {
public:
    // A soldier, or null, and how far away it is.
    using Sighting = std::pair<Handle<ZombieSoldierController>, float>;

    void LevelUp() override;
    void ReturnPool() override;
    virtual void RefreshData();
    void InitDoor();
    void InitCoinShow();

    // The tick: chooses a target.
    virtual void CheckAttack(int time) = 0;
    // Attacks when that tick is one of the tower's beats.
    void StartAttack(Handle<SceneObject> trans, AttackObject attackObject, int time);
    virtual void Attack(Handle<SceneObject> trans, AttackObject attackObject) = 0;
    // The harm of one hit.
    virtual int GetAttack() const;
    // The nearest live soldier in range of the tower.
    Sighting ValideZombieSoldier() const;
    // Shows what a hit earned, when the room has a cash machine.
    void ChekShowCoin();

    const Gun::Row* gunData = nullptr;
    float m_attackDistance = 0;
    Handle<DoorTower> door;
    Handle<CountItem> coinItemController;

protected:
    explicit AttackTower(int ticksPerShot) : ticksPerShot(ticksPerShot) {}

    void InitAttack(std::string_view className, Handle<SceneObject> flyPart);
    void StartWatching();
    void PayCashMachines() const;
    // Null while the match has no boss, and then no tower acts.
    static Handle<SceneObject> Boss();
    static void PostHit(int harm, AttackObject attackObject, const SceneObject& target, TowerType shooter);
    // Somewhere on the target's body. The empty name shows nothing.
    static void ShowHitEffect(const std::string& poolName, const SceneObject& target);

private:
    int ticksPerShot;
};

}  // namespace game
