#include "towers/support/ThornTower.h"

#include "core/events/EventManager.h"

namespace game {

void ThornTower::Init() {
    PropTower::Init();
    EventManager::Instance().PostEvent(GameEventType::Thorn, {RoomName(), 1});
}

void ThornTower::ReturnPool() {
    // One that was never set up has grown no thorns to take away.
    if (level > 0) EventManager::Instance().PostEvent(GameEventType::Thorn, {RoomName(), 0});
}

}  // namespace game
