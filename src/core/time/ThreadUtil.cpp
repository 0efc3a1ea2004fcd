/*
 * Hands actions from any thread to the main thread through one queue under a lock; Init opens it,
 * and until then RunOnMainThread drops what it gets.
 */
#include "core/time/ThreadUtil.h"

namespace game {

void ThreadUtil::Init() {
    if (Exist()) return;
    SceneObject& object = Scene::Create("ThreadUtil");
    object.KeepAcrossScenes();
    object.Add<ThreadUtil>();
    Queue& queue = Service<Queue>();
    std::lock_guard lock(queue.lock);
    queue.open = true;
}

void ThreadUtil::RunOnMainThread(Callback<> action) {
    Queue& queue = Service<Queue>();
    std::lock_guard lock(queue.lock);
    if (queue.open) queue.action_list.push_back(std::move(action));
}

void ThreadUtil::OnUpdate() {
    Queue& queue = Service<Queue>();
    for (std::unique_lock lock(queue.lock); !queue.action_list.empty(); lock.lock()) {
        const Callback<> action = std::move(queue.action_list.front());
        queue.action_list.pop_front();
        // Unlocked while the action runs, since it may queue another, which would deadlock on this
        // mutex; that one still runs in this step.
        lock.unlock();
        action();
    }
}

}  // namespace game
