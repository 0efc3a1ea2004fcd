/*
 * Finds or adds an object's listener, and runs its handler for the clicks that are not too close
 * to the last accepted one.
 */
#include "core/ui/ClickListener.h"

#include "core/sound/SoundManager.h"

namespace game {

ClickListener& ClickListener::Get(Handle<SceneObject> object, bool useDealt, float time, bool playSound) {
    auto& listener = object->GetOrAdd<ClickListener>();
    listener.Init(useDealt, time, playSound);
    return listener;
}

void ClickListener::RemoveListener(Handle<SceneObject> object) {
    if (const Handle<ClickListener> listener = object->Get<ClickListener>()) listener->DestroyComponent();
}

void ClickListener::Init(bool useDealt, float time, bool playSound) {
    UseDealt = useDealt;
    DealtTime = time;
    PlaySound = playSound;
    lastClickTime = 0;
}

void ClickListener::OnPointerClick(const PointerEvent&) {
    const double now = Time::Now(TimeMode::Unscaled);
    // After a click at 5.0 with an interval of 0.1, one at 5.05 is dropped and one at 5.2 counts.
    // A dropped click leaves lastClickTime alone, so fast clicking does not lengthen the wait.
    if (UseDealt && now <= lastClickTime + DealtTime) return;
    if (const Handle<SoundManager> sound = SoundManager::Instance(); sound && PlaySound) sound->PlayClickSound();
    onClick(Object());
    // Last, as the handler may have bound this button again.
    lastClickTime = now;
}

}  // namespace game
