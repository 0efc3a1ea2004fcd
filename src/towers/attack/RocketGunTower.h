#pragma once

#include "towers/attack/TurretTower.h"

namespace game {

// Fires a homing rocket that hurts everything round its target. It prefers any soldier in range to the boss.
class RocketGunTower : public TurretTower {
public:
    static constexpr TowerType Type = TowerType::RocketGunTower;

    void Init() override;
    void RefreshData() override;
    void CheckAttack(int time) override;
    void Attack(Handle<SceneObject> trans, AttackObject attackObject) override;
    void OnAttackComplete(AttackObject attackObject, Handle<SceneObject> attackTransform);
    // The splash, which takes in the target as well.
    void CheckRangeAttack(const SceneObject& attackTransform);

    float explosiveRange = 0;
    std::string HitEffectPath;  // a pool's name; may be empty

private:
    void ChangeIcon() override { ShowLevelSprite(); }
};

}  // namespace game
