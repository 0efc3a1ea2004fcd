#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace engine {

// Reports clicks, and darkens all that is drawn on and below its object while it is held.
class Button final : public Widget, public PressHandler, public ClickHandler {
public:
    Signal<> onClick;
    bool interactable = true;

    Color Shade() const { return held ? HeldShade : colors::White; }

private:
    static constexpr Color HeldShade{0.8f, 0.8f, 0.84f, 1};

    void OnDisable() override { held = false; }
    void OnPointerDown(const PointerEvent&) override { held = interactable; }
    void OnPointerUp(const PointerEvent&) override { held = false; }
    void OnPointerClick(const PointerEvent&) override {
        if (interactable) onClick();
    }

    bool held = false;
};

}  // namespace engine
