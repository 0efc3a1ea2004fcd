#pragma once

#include "battle/characters/CharacterKinds.h"
#include "core/Prelude.h"

namespace game {

// A homing shot that its tower keeps and reuses. It starts at its parent's origin, closes in on its target ever more
// slowly, reports the hit and hides. When the target is gone first, it only hides.
class Bullet : public Component {
public:
    using OnHit = Callback<AttackObject, Handle<SceneObject>>;

    bool isAttack = false;
    Handle<SceneObject> targetTrans;
    // The share of the way left that it covers in a second.
    float speed = 10;
    float distance = 0;
    // It hits from nearer than this.
    float range = 0.5f;
    OnHit onComplete;
    AttackObject m_attackObject = AttackObject::ZombieBoss;

    void StartAttack(Handle<SceneObject> target, AttackObject attackObject, OnHit action);
    void StopAttack();

protected:
    void OnUpdate() override;
};

}  // namespace game
