/*
 * Keeps a component's awake flag in step with its own state and its object's, and calls the enable
 * or disable hook when that flag changes.
 */
#include "engine/scene/Component.h"

#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/SceneState.h"

namespace engine {

void Component::SetEnabled(bool on) {
    enabled = on;
    RefreshAwake();
}

void Component::DestroyComponent() {
    if (dying || object->dying) return;
    RunDestroyHooks();
    Retire();
    auto& siblings = object->components;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // Buried rather than freed, as this may be running inside one of the component's own hooks.
    SceneState::Current().Bury(std::move(*self));
    siblings.erase(self);
}

void Component::Call(void (Component::*hook)()) {
    Guarded(TypeName(typeid(*this)), [&] { (this->*hook)(); });
}

void Component::RefreshAwake() {
    const bool shouldBe = created && enabled && !dying && object->active;
    if (awake == shouldBe) return;
    // Set before the hook is called, so a refresh from within the hook sees the new state and does
    // not call it again.
    awake = shouldBe;
    if (awake && !std::exchange(startQueued, true)) SceneState::Current().QueueStart(*this);
    Call(awake ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RunDestroyHooks() {
    if (std::exchange(dying, true)) return;
    RefreshAwake();
    if (created) Call(&Component::OnDestroy);
}

}  // namespace engine
