/*
 * Passes presses and releases to the enabled room, if there is one, and to the camera's controller
 * in either case; the room decides for itself whether the touch was a tap or a drag.
 */
#include "screens/devices/UIGamingTouch.h"

#include "battle/camera/CamerManager.h"
#include "screens/devices/TilemapClick.h"

namespace game {

void UIGamingTouch::OnPointerDown(const PointerEvent& event) {
    if (const auto room = TilemapClick::active()) room->onPointerDown(event.position);
    CamerManager::Instance()->moveController->OnPointerDown();
}

void UIGamingTouch::OnPointerUp(const PointerEvent& event) {
    if (const auto room = TilemapClick::active()) room->onPointerUp(event.position);
    CamerManager::Instance()->moveController->OnPointerUp();
}

}  // namespace game
