#pragma once

#include <initializer_list>
#include <vector>

#include "core/events/EventManager.h"
#include "core/time/TimeManager.h"

namespace game {

// Records the posts of some kinds of event for as long as it lives.
class EventLog : public Tracked {
public:
    struct Post {
        GameEventType type;
        EventArgs args;
        double seconds;
        int tick;  // of the tick clock
    };

    EventLog(std::initializer_list<GameEventType> types) {
        for (const GameEventType type : types) {
            const auto record = [this, type](const EventArgs& args) {
                posts.push_back({type, args, Time::Now(), TimeManager::Instance().Times()});
            };
            EventManager::Instance().RegisterEvent(type, {this, record});
        }
    }

    std::vector<GameEventType> Types() const {
        std::vector<GameEventType> types;
        for (const Post& post : posts) types.push_back(post.type);
        return types;
    }

    std::vector<Post> posts;
};

}  // namespace game
