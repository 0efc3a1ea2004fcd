#pragma once

#include "core/Handler.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace game {

// Makes a widget a button with one handler, a click sound and a guard against repeated clicks.
//
//     ClickListener::Get(uiClose).onClick = {this, &UISetting::Hide};
class ClickListener : public Component, public ClickHandler {
public:
    static constexpr float UsualInterval = 0.1f;

    // The object's listener, added when it has none, and set up afresh but for its handler.
    static ClickListener& Get(Handle<SceneObject> object, bool useDealt = true, float time = UsualInterval,
                              bool playSound = true);
    static void RemoveListener(Handle<SceneObject> object);
    void Init(bool useDealt, float time, bool playSound);

    void OnPointerClick(const PointerEvent& event) override;

    // May take the clicked object.
    Handler<SceneObject&> onClick;
    bool UseDealt = true;
    // Unscaled seconds that must pass between two accepted clicks.
    float DealtTime = UsualInterval;
    bool PlaySound = true;

private:
    double lastClickTime = 0;
};

}  // namespace game
