/*
 * Moves a shot from start to target by the time flown and recycles its object on arrival or on a
 * hit that stops it.
 */
#include "battle/weapons/GunWeaponAgent.h"

#include "core/pools/LightObjectPool.h"

namespace game {

void GunWeaponAgent::onFire(Vec2 start, Vec2 direction, float duation) {
    // With speed 10 and 2 seconds the target lies 20 units away, however long `direction` is.
    onFire(start, start + Normalized(direction) * speed * duation);
}

void GunWeaponAgent::onFire(Vec2 start, Vec2 target) {
    startPos = start;
    targetPos = target;
    dir = Normalized(target - start);
    fduration = Distance(start, target) / speed;
    underFly = true;
    Object().SetPosition(start);
    Object().SetRotation(dir == Vec2(0) ? 0 : AngleOf(dir) - 90);
}

void GunWeaponAgent::onTick(float timeHap) {
    CheckRayUpdate();
    // The ray goes first and may end the flight: once onReset has cleared the flag, nothing below
    // moves the object.
    if (!underFly) return;
    timer += timeHap;
    if (timer >= fduration) return onFlyEnd();
    Object().SetPosition(Lerp(startPos, targetPos, Clamp01(timer / fduration)));
}

void GunWeaponAgent::onFlyEnd() {
    Object().SetPosition(targetPos);
    LightObjectPool::Instance().RecyleAsset(Object());
}

void GunWeaponAgent::onTriggerableEnter(ITriggerable& unit) {
    WeaponAgent::onTriggerableEnter(unit);
    // With a ratio of 0.5 and a flight of 2 seconds, hits before 1 second let it fly on.
    const bool passesThrough = openCross && timer < crossTimeRatio * fduration;
    if (!passesThrough) LightObjectPool::Instance().RecyleAsset(Object());
}

void GunWeaponAgent::onReset() {
    WeaponAgent::onReset();
    underFly = false;
    timer = 0;
}

}  // namespace game
