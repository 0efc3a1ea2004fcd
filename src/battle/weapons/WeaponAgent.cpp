#include "battle/weapons/WeaponAgent.h"

#include "battle/characters/ITriggerable.h"
#include "engine/physics/Physics.h"

namespace game {

void WeaponAgent::OnUpdate() {
    // Or the ray would go on hitting while the match is paused.
    if (Time::Delta() > 0) onTick(Time::Delta());
}

void WeaponAgent::onTick(float) {
    CheckRayUpdate();
}

void WeaponAgent::CheckRayUpdate() {
    if (!enableRaycast) return;
    const Vec2 up = Rotated({0, 1}, Object().Rotation());
    for (const RayHit& hit : Physics::CastRayAll(Position() + up * rayStartOffet, up, rayDistance, raycastMask)) {
        // The hit before may have spent this weapon, or destroyed that unit.
        if (!IsActiveAndEnabled() || !hit.collider) continue;
        if (const auto unit = AcceptedUnit(hit.collider->Object())) onTriggerableEnter(*unit);
    }
}

}  // namespace game
