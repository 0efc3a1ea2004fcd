#pragma once

#include "towers/attack/AttackTower.h"

namespace game {

// An attack tower whose skeleton turns to its target before each shot, and back towards the door when it has none.
class TurretTower : public AttackTower {
public:
    void InitTurn();
    void TurnToDoor(bool immediate) { TurnToDoor(immediate, defaultDirection); }
    void TurnToDoor(bool immediate, Vec2 direction);
    void SetBulletEffectColor(Bullet& bullet);

    Vec2 defaultDirection{0, 0};

protected:
    TurretTower();

    // Without a skeleton it fires at once.
    void AimAndFire(Vec2 target, Callback<> fire);
};

}  // namespace game
