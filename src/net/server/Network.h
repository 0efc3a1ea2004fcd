#pragma once

#include <functional>
#include <future>

#include "core/files/JsonMembers.h"
#include "engine/http/HttpResponse.h"
#include "net/server/NetworkConfig.h"

namespace game {

enum class HttpMethods { Post, Get };

// The transport to the game server: posts JSON, and tries once more after a time-out or a connection error.
// Making one sets the time-outs of all the game's HTTP requests.
class Network {
public:
    using OnSuccess = std::function<void(const std::string& text)>;
    using OnFailed = std::function<void(engine::TransferState)>;

    explicit Network(NetworkConfig config);

    // Exactly one of the callbacks runs, on the HTTP client's thread; then the future is ready.
    std::future<void> RequestAsync(const std::string& actionName, const JsonValue& form, HttpMethods methods,
                                   OnSuccess onSuccess, OnFailed onFailed);

    // Aborts the first live transfer whose address contains the name.
    void Shutdown(const std::string& actionName);
    // Aborts every live transfer of the HTTP client, whoever started it.
    void Clear();

private:
    struct ActiveRequests;
    struct Request;

    void AddRequestListener();
    static void HandlingRequest(const std::shared_ptr<Request>& request);

    NetworkConfig config_;
    std::shared_ptr<ActiveRequests> activeRequests;
};

}  // namespace game
