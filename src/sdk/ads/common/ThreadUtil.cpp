/*
 * Moves actions from any thread through one locked list, first in, first out, to a scene object
 * that survives scene changes and runs them on its update; Init creates that object and has to
 * come first.
 */
#include "sdk/ads/common/ThreadUtil.h"

#include <deque>

#include "core/Prelude.h"

namespace game::QuvSDK {
namespace {

// Apart from the component, so that the plug-in's threads never touch a scene object.
struct Queue {
    std::mutex mutex;
    Handle<ThreadUtil> instance;
    std::deque<std::function<void()>> action_list;
};

}  // namespace

void ThreadUtil::Init() {
    Queue& queue = Service<Queue>();
    std::lock_guard lock(queue.mutex);
    if (queue.instance) return;
    SceneObject& object = Scene::Create("ThreadUtil");
    object.KeepAcrossScenes();
    queue.instance = object.Add<ThreadUtil>();
    queue.action_list.clear();
}

void ThreadUtil::RunOnMainThread(std::function<void()> action) {
    Queue& queue = Service<Queue>();
    std::lock_guard lock(queue.mutex);
    if (queue.instance && action) queue.action_list.push_back(std::move(action));
}

void ThreadUtil::OnUpdate() {
    Queue& queue = Service<Queue>();
    // The lock is held for each look at the list but not while an action runs: the mutex is not
    // recursive, so an action that queues another would otherwise deadlock. Such an addition still
    // runs in this update.
    for (std::unique_lock lock(queue.mutex); !queue.action_list.empty(); lock.lock()) {
        const auto action = std::move(queue.action_list.front());
        queue.action_list.pop_front();
        lock.unlock();
        action();
    }
}

}  // namespace game::QuvSDK
