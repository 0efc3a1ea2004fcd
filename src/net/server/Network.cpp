/*
 * Sends JSON to the game server through the shared HttpClient and reports the outcome of the last
 * attempt. RequestAsync builds a Request that its attempts share, and HandlingRequest starts it
 * and, where a retry is due, starts it again. Beside this, a state hook keeps the list of live
 * transfers from which Shutdown and Clear pick what to abort. The hook and the aborting calls can
 * run on different threads, so they meet under the mutex of ActiveRequests.
 */
#include "net/server/Network.h"

#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "engine/http/HttpClient.h"
#include "net/Wire.h"

namespace game {
namespace {

constexpr int MostAttempts = 2;

bool IsWorthRetrying(TransferState state) {
    return state == TransferState::Error || state == TransferState::ConnectionTimedOut ||
           state == TransferState::TimedOut;
}

}  // namespace

// Changed by the hook on the HTTP client's thread, and so locked.
struct Network::ActiveRequests {
    std::mutex mutex;
    std::vector<HttpTransferRef> transfers;

    // A snapshot, so that callers can abort with the lock free: the hook takes this mutex too, and
    // a std::mutex must not be locked twice by one thread.
    std::vector<HttpTransferRef> Copy() {
        std::lock_guard lock(mutex);
        return transfers;
    }
};

// Each request counts its own failures, so one that was aborted late cannot use up the retry of the next.
struct Network::Request {
    std::string actionName;
    HttpRequest http;
    // Counts down on failures worth a retry: from 2, the first leaves 1 and is sent again, the
    // second leaves 0 and is reported. Starting at 1 or 0 means no retry.
    int attemptsLeft;
    OnSuccess onSuccess;
    OnFailed onFailed;
    std::promise<void> ended;
};

Network::Network(NetworkConfig config)
    : config_(std::move(config)), activeRequests(std::make_shared<ActiveRequests>()) {
    Service<HttpClient>().SetTimeOuts(
        {HttpClient::Duration(config_.connectionTimeOut), HttpClient::Duration(config_.transmissionTimeOut)});
    AddRequestListener();
}

void Network::AddRequestListener() {
    // The hook owns a share of the list rather than pointing to this object, so the list outlives
    // the Network for as long as the hook is kept.
    Service<HttpClient>().SetStateHook([active = activeRequests](const HttpTransferRef& transfer, TransferState state) {
        std::lock_guard lock(active->mutex);
        if (state == TransferState::Initial) active->transfers.push_back(transfer);
        if (IsFinal(state)) std::erase(active->transfers, transfer);
    });
}

std::future<void> Network::RequestAsync(const std::string& actionName, const JsonValue& form, HttpMethods methods,
                                        OnSuccess onSuccess, OnFailed onFailed) {
    HttpRequest http =
        HttpRequest::PostJson(config_.server_url + "/" + actionName, form.is_null() ? "{}" : form.dump());
    if (methods == HttpMethods::Get) http.method = HttpRequest::Method::Get;
    const auto request =
        std::make_shared<Request>(Request{actionName, std::move(http), std::min(config_.retryTimes, MostAttempts),
                                          std::move(onSuccess), std::move(onFailed)});
    std::future<void> ended = request->ended.get_future();
    HandlingRequest(request);
    return ended;
}

void Network::HandlingRequest(const std::shared_ptr<Request>& request) {
    // The lambda holds the shared request, which keeps its callbacks and promise alive until the
    // last attempt ends.
    Service<HttpClient>().Start(request->http, [request](const HttpResponse& response) {
        Log::Info(fmt::format("Status Code: {}{}", NameOf(response.state),
                              response.error.empty() ? "" : " (" + response.error + ")"));
        if (IsWorthRetrying(response.state) && --request->attemptsLeft > 0) return HandlingRequest(request);
        Guarded("the reply of the game server", [&] {
            if (response.Succeeded()) {
                Log::Info(fmt::format("{}: {}", request->actionName, Wire::TextForLog(response.body)));
                if (request->onSuccess) request->onSuccess(response.body);
            } else if (request->onFailed) {
                request->onFailed(response.state);
            }
        });
        // A retry returns above and does not come here; a promise can be set only once.
        request->ended.set_value();
    });
}

void Network::Shutdown(const std::string& actionName) {
    for (const HttpTransferRef& transfer : activeRequests->Copy()) {
        // Matches any part of the address: "order" would also stop "orderList" if that comes first
        // in the list.
        if (transfer->Request().url.find(actionName) != std::string::npos) return transfer->Abort();
    }
}

void Network::Clear() {
    const std::vector<HttpTransferRef> aborted = activeRequests->Copy();
    for (const HttpTransferRef& transfer : aborted) transfer->Abort();
    // An abort ends its transfer a moment later; the list forgets them now. A transfer that started meanwhile stays.
    std::lock_guard lock(activeRequests->mutex);
    std::erase_if(activeRequests->transfers,
                  [&](const auto& transfer) { return std::ranges::count(aborted, transfer) > 0; });
}

}  // namespace game
