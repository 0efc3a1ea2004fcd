#pragma once

#include "battle/weapons/WeaponAgent.h"

namespace game {

// A gun's projectile. It flies in a straight line, pointing up along its way, and goes back to its pool at its first
// hit or at the end of its flight.
class GunWeaponAgent : public WeaponAgent {
public:
    float speed = 10;
    // Flies on through what it hits during the first `crossTimeRatio` of its flight.
    bool openCross = false;
    float crossTimeRatio = 0.5f;

    using WeaponAgent::onFire;
    void onFire(Vec2 start, Vec2 target) override;
    void onFire(Vec2 start, Vec2 direction, float duation) override;
    void onFlyEnd();

    float fduration = 0;
    float timer = 0;
    Vec2 startPos{0, 0};
    Vec2 targetPos{0, 0};
    Vec2 dir{0, 0};
    bool underFly = false;

protected:
    void onTick(float timeHap) override;
    void onTriggerableEnter(ITriggerable& unit) override;
    void onReset() override;
};

}  // namespace game
