/*
 * Drives one shot at a time: StartAttack stores the target and callback and shows the object,
 * OnUpdate moves it, and StopAttack hides it and drops the callback.
 */
#include "battle/weapons/Bullet.h"

#include "core/sound/SoundManager.h"
#include "core/utils/Tools.h"

namespace game {

void Bullet::StartAttack(Handle<SceneObject> target, AttackObject attackObject, OnHit action) {
    Object().SetLocalPosition({0, 0});
    if (target) Object().SetLocalRotation(Tools::VectorAngle({0, 1}, target->Position() - Position()));
    onComplete = std::move(action);
    targetTrans = target;
    isAttack = true;
    m_attackObject = attackObject;
    Object().SetActive(true);
    SoundManager::Instance()->PlayGunShootClip();
}

void Bullet::StopAttack() {
    if (!IsAlive()) return;
    isAttack = false;
    Object().SetActive(false);
    Object().SetLocalPosition({0, 0});
    onComplete = nullptr;
}

void Bullet::OnUpdate() {
    if (!isAttack) return;
    if (!targetTrans) return StopAttack();
    distance = Distance(Position(), targetTrans->Position());
    if (distance < range) {
        // The hit is reported before StopAttack, which sets the callback to null.
        onComplete(m_attackObject, targetTrans);
        return StopAttack();
    }
    // A long frame must not carry it past its target.
    Object().SetPosition(Lerp(Position(), targetTrans->Position(), Clamp01(Time::Delta() * speed)));
}

}  // namespace game
