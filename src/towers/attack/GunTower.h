#pragma once

#include "towers/attack/TurretTower.h"

namespace game {

class ITriggerable;
class WeaponAgent;

// What a gun fires at one level, and from where.
struct GunShootConfig {
    int level = 0;
    std::string bulletPath;        // the pool of its projectiles
    std::string hitEffectPath;     // may be empty
    Handle<SceneObject> fireBase;  // its children are the fire points
    std::vector<Handle<SceneObject>> fire_childern;

    const std::vector<Handle<SceneObject>>& getFirePosList();
};

// The basic attack tower: fires one straight projectile from each barrel. It prefers soldiers, unless the boss is at
// its own room, and it is the only tower that the user's talents make hit harder.
class GunTower : public TurretTower {
public:
    static constexpr TowerType Type = TowerType::GunTower;

    void Init() override;
    void RefreshData() override;
    void InitTalentInfo();

    void CheckAttack(int time) override;
    void Attack(Handle<SceneObject> trans, AttackObject attackObject) override;
    // One volley, along the turret's present aim.
    void RealAttack();
    void PlayAttackAnim();
    int GetAttack() const override;
    // Null for a level that has none.
    GunShootConfig* curShootConfig();

    bool checkATM = false;  // the last volley has not hit, and so not earned, yet
    std::vector<GunShootConfig> gunShootConfigs;
    float gunTalentData = 0;  // the extra share of harm

private:
    // All that a projectile needs to land after its gun has gone.
    struct Shot {
        Handle<GunTower> gun;
        int harm;
        std::string hitEffectPath;
    };

    void ChangeIcon() override;
    bool HasTwinTurret() const;
    Shot CurrentShot();
    static void OnAttackComplete(const Shot& fired, WeaponAgent& agent, ITriggerable& triggerable);
};

}  // namespace game
