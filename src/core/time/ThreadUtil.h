#pragma once

#include <deque>

#include "core/singletons/SingletonMono.h"

namespace game {

// The main-thread queue: other threads hand it actions, which run in its next frame step.
class ThreadUtil : public SingletonMono<ThreadUtil> {
public:
    static void Init();
    // Safe from any thread. Before Init the action is dropped.
    static void RunOnMainThread(Callback<> action);

private:
    // Apart from the component, so that a worker never touches a scene object.
    struct Queue {
        std::mutex lock;
        bool open = false;
        std::deque<Callback<>> action_list;
    };

    void OnUpdate() override;
};

}  // namespace game
