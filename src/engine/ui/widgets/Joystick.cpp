/*
 * A press moves the base under the finger, and drags are then measured from the base in units of
 * `reach`.
 */
#include "engine/ui/widgets/Joystick.h"

namespace engine {

void Joystick::Reset() {
    held = false;
    base->SetAnchoredPosition(home);
    Tilt({0, 0});
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    held = true;
    base->Object().SetPosition(event.position);
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!held) return;
    // With a reach of 110, a pull of 55 gives 0.5, and one of 220 is cut to 1.
    const Vec2 pull = base->ToLocal(event.position) / reach;
    Tilt(Length(pull) > 1 ? Normalized(pull) : pull);
}

void Joystick::Tilt(Vec2 direction) {
    knob->SetAnchoredPosition(direction * reach);
    if (std::exchange(value, direction) != direction) onValue(value);
}

}  // namespace engine
