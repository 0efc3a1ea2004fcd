#pragma once

#include "towers/attack/AttackTower.h"

namespace game {

// A pad with a drone, which flies a fixed way out towards the zombies, shoots from there, and comes home when none is
// left in reach. It neither looks nor shoots while it flies.
class DronesTower : public AttackTower {
public:
    static constexpr TowerType Type = TowerType::DronesTower;

    DronesTower();

    void Init() override;
    void CheckAttack(int time) override;
    void Attack(Handle<SceneObject> trans, AttackObject attackObject) override;
    void OnAttackComplete(AttackObject attackObject, Handle<SceneObject> attackTransform);
    // Above the pad for a target that stands on it.
    Vec2 CauAttackPos(const SceneObject& target) const;
    void FlyToAttack(const SceneObject& target);
    void FlyToPedestal();

    Handle<SceneObject> DronePart;
    bool ReachAttackPos = false;  // it is out, and not flying

private:
    void FlyTo(Vec2 position, bool isAttackPos);
};

}  // namespace game
