/*
 * Keeps listeners per event and calls them in the order of registration. Each registration is one
 * shared entry, held in `all` and also in either `unkeyed` or a `keyed` list, so adding and
 * removing must update both places. Posts run over a list of their own, which lets listeners
 * register or unregister meanwhile.
 */
#include "core/events/EventManager.h"

#include <algorithm>

namespace game {
namespace {

template <class List, class Entry>
void EraseOne(List& list, const Entry& entry) {
    // Entries compare as pointers, so this removes that very registration and not another with an
    // equal delegate.
    const auto found = std::ranges::find(list, entry);
    if (found != list.end()) list.erase(found);
}

}  // namespace

void EventManager::RegisterEvent(GameEventType type, std::string key, EventDelegate listener) {
    Listeners& listeners = d_events[type];
    // Listeners whose owner has died are dropped here, when the same event gets a new one; until
    // then they stay in the lists.
    const auto dead = [](const Entry& old) { return !old->delegate; };
    std::erase_if(listeners.all, dead);
    std::erase_if(listeners.unkeyed, dead);
    for (auto named = listeners.keyed.begin(); named != listeners.keyed.end();) {
        std::erase_if(named->second, dead);
        named = named->second.empty() ? listeners.keyed.erase(named) : std::next(named);
    }

    // Must be read before `key` is moved into the entry.
    const bool hasKey = !key.empty();
    auto entry = std::make_shared<const Listener>(Listener{std::move(listener), std::move(key), ++lastSerial});
    (hasKey ? listeners.keyed[entry->key] : listeners.unkeyed).push_back(entry);
    listeners.all.push_back(std::move(entry));
}

void EventManager::UnRegisterEvent(GameEventType type, const EventDelegate& listener) {
    Listeners& listeners = d_events[type];
    const auto found = std::ranges::find_if(listeners.all, [&](const Entry& old) { return old->delegate == listener; });
    if (found == listeners.all.end()) return;
    // The copy keeps the listener alive after the erase, since its key is still needed to find the
    // second list.
    const Entry entry = *found;
    listeners.all.erase(found);
    if (entry->key.empty()) return EraseOne(listeners.unkeyed, entry);
    const auto named = listeners.keyed.find(entry->key);
    if (named == listeners.keyed.end()) return;
    EraseOne(named->second, entry);
    if (named->second.empty()) listeners.keyed.erase(named);
}

void EventManager::PostEvent(GameEventType type, const EventArgs& args) {
    // Entries(...) copies the list, as a listener that registers or unregisters would invalidate
    // an iteration over the original.
    Run(Entries(d_events[type].all), args);
}

void EventManager::PostEventTo(GameEventType type, std::string_view key, const EventArgs& args) {
    const Listeners& listeners = d_events[type];
    const auto named = key.empty() ? listeners.keyed.end() : listeners.keyed.find(std::string(key));
    if (named == listeners.keyed.end()) return Run(Entries(listeners.unkeyed), args);
    Entries entries;
    entries.reserve(listeners.unkeyed.size() + named->second.size());
    // Both lists are sorted by serial, so merging restores the order of registration: unkeyed 1
    // and 4 with keyed 2 and 3 run as 1, 2, 3, 4.
    std::ranges::merge(
        listeners.unkeyed, named->second, std::back_inserter(entries), {},
        [](const Entry& entry) { return entry->serial; }, [](const Entry& entry) { return entry->serial; });
    Run(entries, args);
}

void EventManager::Run(const Entries& entries, const EventArgs& args) {
    for (const Entry& entry : entries) entry->delegate(args);
}

int EventManager::ListenerCount() const {
    int count = 0;
    for (const auto& [type, listeners] : d_events) {
        count +=
            std::ranges::count_if(listeners.all, [](const Entry& entry) { return static_cast<bool>(entry->delegate); });
    }
    return count;
}

}  // namespace game
