/*
 * Keeps the hooks of each phase and a queue of posted actions, and counts the background work
 * under way. Run calls a phase's hooks in the order they were added; for Completions it empties
 * the queue first.
 */
#include "engine/base/Frame.h"

#include <array>
#include <condition_variable>
#include <deque>

#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace engine {
namespace {

struct Hooks {
    // Deques, as a hook may add another while it runs.
    std::array<std::deque<Callback<>>, static_cast<int>(Phase::Flush) + 1> byPhase;
    // Guards `posted` alone: `byPhase` is reached without a lock, so On and Run must stay on one
    // thread.
    std::mutex postedMutex;
    std::vector<Callback<>> posted;
};

void RunPosted(Hooks& hooks) {
    std::vector<Callback<>> actions;
    {
        // Held only for the swap, so that an action may itself Post without a deadlock; what it
        // posts waits for the next Completions.
        std::lock_guard lock(hooks.postedMutex);
        actions.swap(hooks.posted);
    }
    for (const auto& action : actions) Guarded("a completion", action);
}

struct WorkCounter {
    std::mutex mutex;
    std::condition_variable idle;
    int count = 0;
};

// Shared with the tokens, which may outlive the run.
struct PendingWork {
    std::shared_ptr<WorkCounter> counter = std::make_shared<WorkCounter>();
};

}  // namespace

void Frame::On(Phase phase, Callback<> hook) {
    Service<Hooks>().byPhase[static_cast<int>(phase)].push_back(std::move(hook));
}

void Frame::Post(Callback<> action) {
    Hooks& hooks = Service<Hooks>();
    std::lock_guard lock(hooks.postedMutex);
    hooks.posted.push_back(std::move(action));
}

void Frame::Run(Phase phase) {
    Hooks& hooks = Service<Hooks>();
    if (phase == Phase::Completions) RunPosted(hooks);
    auto& list = hooks.byPhase[static_cast<int>(phase)];
    std::erase_if(list, [](const auto& hook) { return !hook; });
    // The size is read anew each round, so a hook that a running hook adds to this phase still
    // runs in this pass.
    for (std::size_t i = 0; i < list.size(); ++i) Guarded("a frame hook", list[i]);
}

BackgroundWork BeginBackgroundWork() {
    auto counter = Service<PendingWork>().counter;
    std::lock_guard lock(counter->mutex);
    ++counter->count;
    // The deleter runs when the last copy of the token goes, so copies count as one piece of work.
    return {counter.get(), [counter](void*) {
                std::lock_guard lock(counter->mutex);
                if (--counter->count == 0) counter->idle.notify_all();
            }};
}

bool WaitForBackgroundWork(std::chrono::milliseconds limit) {
    WorkCounter& counter = *Service<PendingWork>().counter;
    std::unique_lock lock(counter.mutex);
    return counter.idle.wait_for(lock, limit, [&] { return counter.count == 0; });
}

}  // namespace engine
