#pragma once

#include <chrono>
#include <mutex>

#include "engine/base/Callback.h"
#include "engine/http/HttpTransfer.h"

namespace engine {

class HttpLoop;

// Runs all transfers on one thread of its own, and caches nothing. Reach it as Service<HttpClient>(), for the first
// time on the main thread. When the engine stops, whatever is under way is aborted: quitting waits for no server,
// except for a moment for the requests marked finishBeforeQuitting.
class HttpClient : public Tracked {
public:
    using Duration = std::chrono::duration<double>;
    using StateHook = std::function<void(const HttpTransferRef&, TransferState)>;

    struct TimeOuts {
        Duration connect{20};
        Duration transfer{60};  // for the whole of it
    };

    HttpClient();
    ~HttpClient() override;

    // Main thread only. `onDone` runs on the main thread in a later frame, however the transfer ends.
    HttpTransferRef Send(HttpRequest request, Callback<const HttpResponse&> onDone);

    // From any thread. `onDone` runs on the client's thread, and a simulated run waits for it between two frames.
    // Without one the caller polls the transfer, and nothing waits for it.
    HttpTransferRef Start(HttpRequest request, std::function<void(const HttpResponse&)> onDone = {});

    // For every transfer that starts from now on.
    void SetTimeOuts(TimeOuts limits);
    // The one hook that hears each transfer's states from Initial on, on the thread that changes them.
    void SetStateHook(StateHook hook);

private:
    struct Awaited {
        HttpTransferRef transfer;
        Callback<const HttpResponse&> onDone;
        std::int64_t sentInFrame;
    };

    void DeliverCompletions();

    std::shared_ptr<HttpLoop> loop;
    std::vector<Awaited> awaited;
    std::mutex mutex;
    TimeOuts timeOuts;
    StateHook stateHook;
};

}  // namespace engine
