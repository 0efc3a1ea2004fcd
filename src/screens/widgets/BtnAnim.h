#pragma once

#include "core/Prelude.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace game {

// Shrinks a button while it is held. It stops every other tween of its object, so give those an object of their own.
class BtnAnim : public Component, public PressHandler {
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void ScaleTo(float scale);
};

}  // namespace game
