/*
 * Collects listener calls during a frame and runs them in order on a second thread. Tell fills
 * ofThisFrame without a lock, as it stays on the main thread; Release moves the batch under the
 * mutex into released, from which Run takes one call at a time.
 */
#include "platform/ads/PluginThread.h"

#include "engine/base/Log.h"

namespace platform {

using namespace engine;

// The thread is already running here. It is the last member declared, so the mutex and the queue
// exist before it starts.
PluginThread::PluginThread() {
    Frame::On(Phase::EndOfFrame, {this, &PluginThread::Release});
    Frame::On(Phase::JoinThreads, {this, &PluginThread::Stop});
}

PluginThread::~PluginThread() {
    Stop();
}

void PluginThread::Tell(BridgeRef listener, std::string method, BridgeArguments arguments) {
    if (listener)
        Service<PluginThread>().ofThisFrame.push_back({std::move(listener), std::move(method), std::move(arguments)});
}

void PluginThread::Release() {
    if (ofThisFrame.empty()) return;
    const BackgroundWork work = BeginBackgroundWork();
    std::lock_guard lock(mutex);
    // Every call of the batch carries the same work, and holds it until its listener has returned.
    for (Call& call : std::exchange(ofThisFrame, {})) released.emplace_back(std::move(call)).work = work;
    changed.notify_one();
}

void PluginThread::Run() {
    while (true) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return stopping || !released.empty(); });
        // Checked before the queue, so calls still waiting at a stop are dropped.
        if (stopping) return;
        const Call call = std::move(released.front());
        released.pop_front();
        // Released before the listener runs, so a slow one does not hold up the main thread in
        // Release.
        lock.unlock();
        Guarded("a listener of the ad plug-in", [&] { call.listener->Invoke(call.method, call.arguments); });
    }
}

void PluginThread::Stop() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_one();
    // Joined outside the lock, which Run needs to wake up. A second Stop, from the destructor,
    // finds nothing to join.
    if (thread.joinable()) thread.join();
}

}  // namespace platform
