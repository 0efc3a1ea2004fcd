/*
 * Fires rockets that hit their target and then everything near it. CheckAttack picks the target,
 * Attack turns the turret and launches, and OnAttackComplete posts the direct hit before
 * CheckRangeAttack posts the splash. Both use the same harm.
 */
#include "towers/attack/RocketGunTower.h"

#include "battle/feedback/SpineController.h"
#include "battle/waves/CorpseTideManager.h"
#include "battle/waves/ZombieSoldierController.h"
#include "battle/weapons/Bullet.h"

namespace game {

namespace {

// Area is in hundredths of a unit, unlike Distance: 150 gives a radius of 1.5.
constexpr float AreaStepsPerUnit = 100;
constexpr float SmallestSplash = 0.01f;

const AnimationAsk Fire{"fire", "rigs/towers/rocket_gun.json", "a rocket gun plays when it fires"};

}  // namespace

void RocketGunTower::Init() {
    InitAttack("RocketGunTower", nullptr);
    InitTurn();
}

void RocketGunTower::RefreshData() {
    TurretTower::RefreshData();
    if (gunData) explosiveRange = gunData->Area / AreaStepsPerUnit;
}

void RocketGunTower::CheckAttack(int time) {
    const Handle<SceneObject> boss = Boss();
    if (!boss) return;
    // Nothing is reserved here, so several rocket guns may choose the same soldier.
    if (const auto soldier = ValideZombieSoldier().first) {
        StartAttack(soldier->Object(), AttackObject::ZombieSolider, time);
    } else if (Distance(boss->Position(), Position()) < m_attackDistance) {
        StartAttack(boss, AttackObject::ZombieBoss, time);
    } else {
        TurnToDoor(false);
    }
}

void RocketGunTower::Attack(Handle<SceneObject> trans, AttackObject attackObject) {
    // The target and its kind are captured because AimAndFire is what runs this step.
    const auto fire = [this, trans, attackObject] {
        if (spineController) spineController->PlayAnim(Fire, false, 1);
        AttackEffect(trans, attackObject, {this, &RocketGunTower::OnAttackComplete}, nullptr,
                     {this, &RocketGunTower::SetBulletEffectColor});
    };
    AimAndFire(trans->Position(), {this, fire});
}

void RocketGunTower::OnAttackComplete(AttackObject attackObject, Handle<SceneObject> attackTransform) {
    const SceneObject& target = *attackTransform;
    PostHit(GetAttack(), attackObject, target, towerType);
    // Paid once per rocket, however many zombies the splash reaches.
    PayCashMachines();
    // The target lies at the centre of the splash and is hit again: with harm 10 it receives 20, a
    // neighbour 10.
    CheckRangeAttack(target);
    ShowHitEffect(HitEffectPath, target);
    ChekShowCoin();
}

void RocketGunTower::CheckRangeAttack(const SceneObject& attackTransform) {
    if (explosiveRange < SmallestSplash) return;
    // Taken before the first splash hit, so that the centre stays put if a hit moves the target.
    const Vec2 center = attackTransform.Position();
    const auto splash = [&](const SceneObject& zombie, AttackObject kind) {
        if (Distance(zombie.Position(), center) < explosiveRange) PostHit(GetAttack(), kind, zombie, towerType);
    };
    if (const auto boss = Boss()) splash(*boss, AttackObject::ZombieBoss);
    // A copy: what a hit sets off may change the list.
    const auto soldiers = CorpseTideManager::Instance().GetSoldiers();
    for (const auto& soldier : soldiers) {
        // Tested at its turn, since an earlier hit of the same splash may have removed the
        // soldier.
        if (soldier) splash(soldier->Object(), AttackObject::ZombieSolider);
    }
}

}  // namespace game
