/*
 * Turns a tower's skeleton and holds back its shot until the turn is done. InitTurn needs the door
 * to be known, because it derives the resting direction from it; TurnToDoor goes back to that
 * direction later. Both turning paths tween the object that carries the spine controller, so
 * whatever hangs below that object turns too.
 */
#include "towers/attack/TurretTower.h"

#include "battle/feedback/SpineController.h"
#include "battle/weapons/Bullet.h"
#include "engine/tween/Tweens.h"
#include "towers/DoorTower.h"
#include "towers/effects/EffectColorSet.h"

namespace game {

namespace {

constexpr int TicksPerShot = 9;
constexpr float TurnSeconds = 0.1f;
constexpr float CloseEnoughDegrees = 0.01f;
constexpr int LastColor = 7;

// Turrets are drawn pointing up.
float AimAngle(Vec2 direction) {
    // Straight up is 90 degrees and gives 0, the pose as drawn. A zero vector has no angle, so it
    // gets 0 as well.
    return direction == Vec2(0) ? 0 : DeltaAngle(90, AngleOf(direction));
}

}  // namespace

TurretTower::TurretTower() : AttackTower(TicksPerShot) {}

// Without a door it rests as it is drawn.
void TurretTower::InitTurn() {
    // Sideways offset is dropped: a door at y 3 seen from a tower at y 5 gives {0, -2}, half a
    // turn.
    defaultDirection = {0, door ? door->Position().y - Position().y : 0};
    TurnToDoor(true);
}

void TurretTower::TurnToDoor(bool immediate, Vec2 direction) {
    if (!spineController) return;
    SceneObject& turret = spineController->Object();
    const float angle = AimAngle(direction);
    if (immediate) return turret.SetLocalRotation(angle);
    // An idle tower asks on every tick.
    if (std::abs(DeltaAngle(turret.LocalRotation(), angle)) < CloseEnoughDegrees) return;
    Tweens::LocalRotate(turret, angle, TurnSeconds);
}

void TurretTower::AimAndFire(Vec2 target, Callback<> fire) {
    if (!spineController) return fire();
    // The shot leaves when the tween completes, TurnSeconds after the call.
    Tweens::LocalRotate(spineController->Object(), AimAngle(target - Position()), TurnSeconds).OnComplete(fire);
}

void TurretTower::SetBulletEffectColor(Bullet& bullet) {
    // Level 1 takes colour 0, level 8 and above take colour 7. Level 0 gives -1, which
    // SetEffectColor ignores.
    if (const auto colors = bullet.Object().Get<EffectColorSet>())
        colors->SetEffectColor(std::min(level - 1, LastColor));
}

}  // namespace game
