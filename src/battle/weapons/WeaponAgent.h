#pragma once

#include "battle/weapons/TriggerAgent.h"
#include "engine/physics/Layers.h"

namespace game {

// Something that is fired and reports each accepted unit that it touches, or that its ray finds ahead of it.
class WeaponAgent : public TriggerAgent {
public:
    Callback<WeaponAgent&, ITriggerable&> onTriggerEnter;
    bool enableRaycast = false;
    LayerMask raycastMask = 0;
    float rayDistance = 0;
    float rayStartOffet = 0;

    void SetOnTrigger(Callback<WeaponAgent&, ITriggerable&> callback) { onTriggerEnter = std::move(callback); }

    virtual void onFire(Vec2 /*start*/, Handle<SceneObject> /*target*/) {}
    virtual void onFire(Vec2 /*start*/, Vec2 /*target*/) {}
    virtual void onFire(Vec2 /*start*/, Vec2 /*dir*/, float /*duation*/) {}

protected:
    void OnUpdate() override;
    virtual void onTick(float timeHap);
    // Reports every unit inside the ray, again in each frame.
    virtual void CheckRayUpdate();

    void onTriggerableEnter(ITriggerable& unit) override { onTriggerEnter(*this, unit); }
    void onReset() override { onTriggerEnter = nullptr; }
};

}  // namespace game
