#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace game {

// The two callback shapes that every ad format uses.
using AdAction = std::function<void()>;
using AdErrorAction = std::function<void(int code, const std::string& message)>;

template <class Subscriber>
class AdEvent;

// The subscriber list behind every event of the ad SDK. A change replaces the list as a whole, so a raise on the
// plug-in's thread works on the list that it found, whatever the main thread does meanwhile.
template <class... Arguments>
class AdEvent<std::function<void(Arguments...)>> {
public:
    using Subscriber = std::function<void(Arguments...)>;
    enum class Subscription : size_t {};

    AdEvent() = default;
    AdEvent(const AdEvent&) = delete;
    AdEvent& operator=(const AdEvent&) = delete;

    Subscription Subscribe(Subscriber subscriber) {
        std::lock_guard lock(state->mutex);
        const Subscription id{++state->subscriptions};
        auto changed = std::make_shared<List>(*state->list);
        if (subscriber) changed->push_back({id, std::move(subscriber)});
        state->list = std::move(changed);
        return id;
    }

    void Unsubscribe(Subscription id) {
        std::lock_guard lock(state->mutex);
        auto changed = std::make_shared<List>(*state->list);
        std::erase_if(*changed, [id](const Entry& entry) { return entry.id == id; });
        state->list = std::move(changed);
    }

    bool HasSubscribers() const { return !state->Current()->empty(); }

    void Raise(Arguments... arguments) const { RaiseList(*state->Current(), arguments...); }

    // A callback that raises the subscribers as they stand now.
    Subscriber Snapshot() const {
        return [list = state->Current()](Arguments... arguments) { RaiseList(*list, arguments...); };
    }

    // A callback that runs `first` and then raises this event. It does nothing once the event is gone, which is how
    // a front may be dropped while the plug-in still reports to its client.
    Subscriber Relay(Subscriber first = {}) const {
        return [weak = std::weak_ptr(state), first = std::move(first)](Arguments... arguments) {
            const auto alive = weak.lock();
            if (!alive) return;
            if (first) first(arguments...);
            RaiseList(*alive->Current(), arguments...);
        };
    }

    // Relays every raise of `source`.
    void Follow(AdEvent& source, Subscriber first = {}) const { source.Subscribe(Relay(std::move(first))); }

private:
    struct Entry {
        Subscription id;
        Subscriber subscriber;
    };
    using List = std::vector<Entry>;

    struct State {
        std::mutex mutex;
        std::shared_ptr<const List> list = std::make_shared<List>();
        size_t subscriptions = 0;

        std::shared_ptr<const List> Current() {
            std::lock_guard lock(mutex);
            return list;
        }
    };

    static void RaiseList(const List& list, Arguments... arguments) {
        for (const Entry& entry : list) entry.subscriber(arguments...);
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace game
