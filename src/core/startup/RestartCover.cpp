/*
 * Registers for PreLoadDone on creation and destroys its own object when that event arrives.
 */
#include "core/startup/RestartCover.h"

#include "core/events/EventManager.h"

namespace game {

void RestartCover::OnCreate() {
    EventManager::Instance().RegisterEvent(GameEventType::PreLoadDone, {this, [this] { Object().Destroy(); }});
}

}  // namespace game
