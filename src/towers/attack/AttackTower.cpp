/*
 * Picks targets for attack towers, paces their shots and announces their hits as events.
 * InitAttack starts the tick; on a tick the subclass's CheckAttack chooses a target, StartAttack
 * passes only the due beats on to Attack, and the subclass reports a landed hit through PostHit.
 * Range and harm come from one row of the gun table, which RefreshData renews at set-up and after
 * a level-up.
 */
#include "towers/attack/AttackTower.h"

#include "battle/boss/ZombieConTroller.h"
#include "battle/feedback/CountItem.h"
#include "battle/match/Brennock.h"
#include "battle/waves/CorpseTideManager.h"
#include "battle/waves/ZombieSoldierController.h"
#include "core/events/EventManager.h"
#include "core/pools/LightObjectPool.h"
#include "core/time/UniqueName.h"
#include "data/DataManager.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"

namespace game {

namespace {

// The gun table gives Distance in tenths of a unit: 35 becomes a range of 3.5.
constexpr float DistanceStepsPerUnit = 10;
constexpr float OutOfSight = 999999;
constexpr int CoinNumbers = 3;
constexpr float HitEffectSeconds = 0.5f;

}  // namespace

void AttackTower::InitAttack(std::string_view className, Handle<SceneObject> flyPart) {
    keyName = UniqueName(className);
    StartWatching();
    InitTower(false, flyPart);
    InitDoor();
    RefreshData();
    InitCoinShow();
}

void AttackTower::StartWatching() {
    StartTicking({this, &AttackTower::CheckAttack});
}

void AttackTower::InitDoor() {
    door = TowerManager::Instance().GetTower<DoorTower>(GetRoom());
}

void AttackTower::InitCoinShow() {
    coinItemController = Object().GetOrAdd<CountItem>();
    coinItemController->InitItem(false, CoinNumbers);
}

void AttackTower::RefreshData() {
    const Gun::Row* row = DataManager::Instance().GetGunByLevel(towerType, level);
    // Without a row for this level the tower keeps the row and range it already had.
    if (!row) return;
    gunData = row;
    m_attackDistance = row->Distance / DistanceStepsPerUnit;
}

void AttackTower::LevelUp() {
    // The base call comes first, because RefreshData looks up the row by the current level.
    BaseTower::LevelUp();
    RefreshData();
}

void AttackTower::ReturnPool() {
    StopAllAttackEffect();
    StopTicking();
}

void AttackTower::StartAttack(Handle<SceneObject> trans, AttackObject attackObject, int time) {
    // A target seen off the beat is not remembered; the next tick chooses afresh.
    if (IsDue(time, ticksPerShot)) Attack(trans, attackObject);
}

int AttackTower::GetAttack() const {
    return gunData ? gunData->Harm : 0;
}

Handle<SceneObject> AttackTower::Boss() {
    const Handle<ZombieConTroller> boss = Brennock::Instance()->zombie;
    return boss ? &boss->Object() : nullptr;
}

AttackTower::Sighting AttackTower::ValideZombieSoldier() const {
    const auto& soldiers = CorpseTideManager::Instance().GetSoldiers();
    // Callers must test the handle, not the distance: with no soldiers listed the distance is 0,
    // with none in range 999999.
    Sighting nearest{nullptr, soldiers.empty() ? 0 : OutOfSight};
    for (const auto& soldier : soldiers) {
        if (!soldier || soldier->m_isDeath) continue;
        const float distance = Distance(soldier->Position(), Position());
        // Both tests are strict, so of two equally near soldiers the first listed wins. At range
        // 3.5, soldiers at 5, 3 and 2 yield the one at 2.
        if (distance < nearest.second && distance < m_attackDistance) nearest = {soldier, distance};
    }
    return nearest;
}

void AttackTower::PostHit(int harm, AttackObject attackObject, const SceneObject& target, TowerType shooter) {
    const auto soldier = target.Get<ZombieSoldierController>();
    // Empty for the boss, and for a soldier without a name, whose hit then has no key and goes out
    // through PostEvent.
    const std::string name = soldier ? soldier->m_name : "";
    const EventArgs hit{harm, attackObject, name, shooter};
    // A soldier lets the boss's hits pass, and those for another soldier: such a hit needs to reach only the
    // unkeyed listeners and the soldier of that name.
    if (attackObject == AttackObject::ZombieBoss || !name.empty()) {
        EventManager::Instance().PostEventTo(GameEventType::GunAttack,
                                             attackObject == AttackObject::ZombieBoss ? "" : name, hit);
    } else {
        EventManager::Instance().PostEvent(GameEventType::GunAttack, hit);
    }
}

void AttackTower::PayCashMachines() const {
    EventManager::Instance().PostEvent(GameEventType::CheckATM, {RoomName(), level});
}

void AttackTower::ChekShowCoin() {
    if (TowerManager::Instance().GetTower(GetRoom(), TowerType::ATMTower)) coinItemController->PlayItemEffect(level);
}

void AttackTower::ShowHitEffect(const std::string& poolName, const SceneObject& target) {
    if (poolName.empty()) return;
    const Handle<SceneObject> effect = LightObjectPool::Instance().ApplyAsset(poolName, HitEffectSeconds);
    if (!effect) return;
    const auto character = target.Get<BaseCharacter>();
    // A target that is no character has no body size to spread the effect over, so its own
    // position serves.
    effect->SetPosition(character ? character->bodySize.RandomPointInRange(target) : target.Position());
}

}  // namespace game
