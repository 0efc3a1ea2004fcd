#include "core/events/EventManager.h"

namespace game {

void EventManager::RegisterEvent(GameEventType type, EventDelegate listener) {
    Listeners& listeners = d_events[type];
    std::erase_if(listeners, [](const auto& old) { return !*old; });
    listeners.push_back(std::make_shared<EventDelegate>(std::move(listener)));
}

void EventManager::UnRegisterEvent(GameEventType type, const EventDelegate& listener) {
    Listeners& listeners = d_events[type];
    const auto found = std::ranges::find_if(listeners, [&](const auto& old) { return *old == listener; });
    if (found != listeners.end()) listeners.erase(found);
}

void EventManager::PostEvent(GameEventType type, const EventArgs& args) {
    for (const auto& listener : Listeners(d_events[type])) (*listener)(args);
}

int EventManager::ListenerCount() const {
    int count = 0;
    for (const auto& [type, listeners] : d_events) {
        count += std::ranges::count_if(listeners, [](const auto& listener) { return static_cast<bool>(*listener); });
    }
    return count;
}

}  // namespace game
