/*
 * Moves a drone between its pad and a firing point, and shoots only from that point. CheckAttack
 * drives it: a target sends it out, later ticks shoot, and a tick without a target calls it home.
 * ReachAttackPos holds the state, and ticking stops during a flight.
 */
#include "towers/attack/DronesTower.h"

#include "battle/waves/ZombieSoldierController.h"
#include "core/startup/GameManager.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

constexpr int TicksPerShot = 10;
constexpr float FlightSeconds = 1;

}  // namespace

DronesTower::DronesTower() : AttackTower(TicksPerShot) {}

void DronesTower::Init() {
    ReachAttackPos = false;
    InitAttack("DronesTower", DronePart);
}

void DronesTower::CheckAttack(int time) {
    const Handle<SceneObject> boss = Boss();
    if (!boss) return;
    // At home it also sets out for a boss that it will only reach from out there.
    const float reach = m_attackDistance + (ReachAttackPos ? 0 : GameManager::Drone_stay_radius);
    const Vec2 lookout = ReachAttackPos ? DronePart->Position() : Position();
    // Soldiers are measured from the pad even while the drone is out; only the boss is measured
    // from the drone. With range 3 and a stay radius of 1, a boss 3.9 from the pad draws the drone
    // out.
    const auto soldier = ValideZombieSoldier().first;
    if (!soldier && Distance(boss->Position(), lookout) >= reach) return FlyToPedestal();

    SceneObject& target = soldier ? soldier->Object() : *boss;
    if (!ReachAttackPos) return FlyToAttack(target);
    StartAttack(target, soldier ? AttackObject::ZombieSolider : AttackObject::ZombieBoss, time);
}

Vec2 DronesTower::CauAttackPos(const SceneObject& target) const {
    const Vec2 direction = Normalized(target.Position() - Position());
    return Position() + (direction == Vec2(0) ? Vec2(0, 1) : direction) * float(GameManager::Drone_stay_radius);
}

void DronesTower::FlyToAttack(const SceneObject& target) {
    FlyTo(CauAttackPos(target), true);
}

void DronesTower::FlyToPedestal() {
    // A drone already at home stops here, so idle ticks start no new flight.
    if (!std::exchange(ReachAttackPos, false)) return;
    StopAllAttackEffect();
    FlyTo(Position(), false);
}

void DronesTower::FlyTo(Vec2 position, bool isAttackPos) {
    // A tick in mid-flight would find ReachAttackPos false and could start a second move; ticking
    // resumes on arrival.
    StopTicking();
    const auto arrive = [this, isAttackPos] {
        ReachAttackPos = isAttackPos;
        StartWatching();
    };
    Tweens::Move(DronePart, position, FlightSeconds).OnComplete({this, arrive});
}

void DronesTower::Attack(Handle<SceneObject> trans, AttackObject attackObject) {
    AttackEffect(trans, attackObject, {this, &DronesTower::OnAttackComplete}, DronePart);
}

void DronesTower::OnAttackComplete(AttackObject attackObject, Handle<SceneObject> attackTransform) {
    // Harm is read on landing, so a level gained since the shot counts.
    PostHit(GetAttack(), attackObject, *attackTransform, towerType);
    PayCashMachines();
    ChekShowCoin();
}

}  // namespace game
