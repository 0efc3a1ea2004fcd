#pragma once

#include <map>

#include "core/events/EventDelegate.h"
#include "core/events/GameEventType.h"
#include "core/singletons/Singleton.h"

namespace game {

// The game-wide event bus. Main thread only.
//
//     EventManager::Instance().RegisterEvent(GameEventType::FixDoor, {this, &DoorTower::AddBlood});
//     EventManager::Instance().PostEvent(GameEventType::FixDoor, {roomName, 10});
class EventManager : public Singleton<EventManager> {
public:
    // A listener that is registered twice runs twice.
    void RegisterEvent(GameEventType type, EventDelegate listener);
    // Removes the first equal listener, if there is one.
    void UnRegisterEvent(GameEventType type, const EventDelegate& listener);
    // Calls, in order, the listeners that are registered now, even those removed meanwhile, but none whose owner is
    // dead. An exception ends the post and reaches the poster.
    void PostEvent(GameEventType type, const EventArgs& args = {});
    void Clear() { d_events.clear(); }

    // Listeners with a living owner, of all events.
    int ListenerCount() const;

private:
    // Shared, so that a post can keep its own list without copying the functions.
    using Listeners = std::vector<std::shared_ptr<const EventDelegate>>;
    std::map<GameEventType, Listeners> d_events;
};

}  // namespace game
