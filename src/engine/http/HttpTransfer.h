#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"

namespace engine {

// One request under way. Safe from any thread. Dropping it does not end it: Abort does.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request) : request(std::move(request)) {}

    const HttpRequest& Request() const { return request; }
    TransferState State() const { return state; }
    bool IsDone() const { return IsFinal(state); }
    // Only once it is done.
    const HttpResponse& Response() const { return response; }

    std::int64_t DownloadedBytes() const { return downloaded; }
    // From 0 to 1; 0 while the length is unknown.
    float Progress() const;

    // It ends as Aborted a moment later, unless it has ended already.
    void Abort();

private:
    friend class HttpLoop;

    const HttpRequest request;
    HttpResponse response;
    std::atomic<TransferState> state = TransferState::Initial;
    std::atomic<std::int64_t> downloaded = 0;
    std::atomic<std::int64_t> length = 0;
    std::atomic<bool> abortWanted = false;
    std::function<void()> wakeLoop;
};

using HttpTransferRef = std::shared_ptr<HttpTransfer>;

}  // namespace engine
