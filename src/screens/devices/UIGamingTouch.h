#pragma once

#include "core/Prelude.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace game {

// The layer beneath the in-match screen's widgets. It hands what touches the battle view to the user's room and to the
// camera's drag.
class UIGamingTouch : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

}  // namespace game
