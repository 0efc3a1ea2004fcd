#pragma once

#include <map>
#include <string_view>
#include <unordered_map>

#include "core/events/EventDelegate.h"
#include "core/events/GameEventType.h"
#include "core/singletons/Singleton.h"

namespace game {

// The game-wide event bus. Main thread only.
//
//     EventManager::Instance().RegisterEvent(GameEventType::FixDoor, {this, &DoorTower::AddBlood});
//     EventManager::Instance().PostEvent(GameEventType::FixDoor, {roomName, 10});
//
// A listener may give a key, such as its name, when most posts are not meant for it: a post for one key then reaches
// only the listeners with that key and those without any, and a crowd of keyed listeners costs it nothing.
class EventManager : public Singleton<EventManager> {
public:
    // A listener that is registered twice runs twice.
    void RegisterEvent(GameEventType type, EventDelegate listener) { RegisterEvent(type, {}, std::move(listener)); }
    // An empty key is none.
    void RegisterEvent(GameEventType type, std::string key, EventDelegate listener);
    // Removes the first equal listener, if there is one.
    void UnRegisterEvent(GameEventType type, const EventDelegate& listener);
    // Calls, in order, the listeners that are registered now, even those removed meanwhile, but none whose owner is
    // dead. An exception ends the post and reaches the poster.
    void PostEvent(GameEventType type, const EventArgs& args = {});
    // As PostEvent, for the listeners with this key and those without a key; an empty key reaches only the latter.
    void PostEventTo(GameEventType type, std::string_view key, const EventArgs& args);
    void Clear() { d_events.clear(); }

    // Listeners with a living owner, of all events.
    int ListenerCount() const;

private:
    struct Listener {
        EventDelegate delegate;
        std::string key;
        std::uint64_t serial;
    };
    // Shared, so that a post can keep its own list without copying the functions.
    using Entry = std::shared_ptr<const Listener>;
    using Entries = std::vector<Entry>;
    struct Listeners {
        Entries all;  // In the order of registration, as are the two below.
        Entries unkeyed;
        std::unordered_map<std::string, Entries> keyed;
    };

    static void Run(const Entries& entries, const EventArgs& args);

    std::map<GameEventType, Listeners> d_events;
    std::uint64_t lastSerial = 0;
};

}  // namespace game
