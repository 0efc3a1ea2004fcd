#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace game::QuvSDK {

// The ad SDK's own main-thread queue, through which the plug-in's callbacks reach the game.
class ThreadUtil : public engine::Component {
public:
    static void Init();
    // Safe from any thread. The action is dropped while the queue's object does not exist.
    static void RunOnMainThread(std::function<void()> action);

    // A callback that queues `function` with a copy of the arguments that it gets.
    template <class... Arguments>
    static std::function<void(Arguments...)> Queued(std::function<void(Arguments...)> function) {
        return [function = std::move(function)](Arguments... arguments) {
            RunOnMainThread([function, arguments...] { function(arguments...); });
        };
    }

private:
    void OnUpdate() override;
};

}  // namespace game::QuvSDK
