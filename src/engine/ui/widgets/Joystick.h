#pragma once

#include "engine/base/Callback.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace engine {

// A touch stick that comes to the finger: a press anywhere in its rectangle moves the base there, a drag tilts the
// knob, and the release sends both home.
class Joystick final : public Widget, public PressHandler, public DragHandler {
public:
    Handle<Rect> base;
    Handle<Rect> knob;  // A child of the base.
    float reach = 110;
    // Told the direction whenever it changes: at most 1 long, and zero on release.
    Signal<Vec2> onValue;

    Vec2 Value() const { return value; }
    // Lets go of the stick.
    void Reset();

private:
    void OnCreate() override { home = base->AnchoredPosition(); }
    void OnDisable() override { Reset(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { Reset(); }
    void Tilt(Vec2 direction);

    Vec2 home{0, 0};
    Vec2 value{0, 0};
    bool held = false;
};

}  // namespace engine
