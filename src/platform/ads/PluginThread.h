#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/base/Frame.h"
#include "engine/base/Service.h"
#include "engine/bridge/BridgeObject.h"

namespace platform {

// The ad plug-in's own thread, on which it calls the game's listeners, in order. A call leaves at the end of the
// frame that asked for it, so that in a simulated run it always arrives between the same two frames.
class PluginThread : public engine::Tracked {
public:
    PluginThread();
    ~PluginThread() override;

    // Main thread only. No listener, no call.
    static void Tell(engine::BridgeRef listener, std::string method, engine::BridgeArguments arguments = {});

private:
    struct Call {
        engine::BridgeRef listener;
        std::string method;
        engine::BridgeArguments arguments;
        engine::BackgroundWork work;
    };

    void Release();
    void Run();
    void Stop();

    std::vector<Call> ofThisFrame;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Call> released;
    bool stopping = false;
    std::thread thread{&PluginThread::Run, this};
};

}  // namespace platform
