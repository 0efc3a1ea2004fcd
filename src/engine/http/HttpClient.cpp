#include "engine/http/HttpClient.h"

#include <algorithm>

#include "engine/base/Frame.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/http/HttpLoop.h"

namespace engine {

HttpClient::HttpClient() : loop(std::make_shared<HttpLoop>()) {
    Frame::On(Phase::Completions, {this, &HttpClient::DeliverCompletions});
    Frame::On(Phase::JoinThreads, {this, [this] { loop->Stop(); }});
}

HttpClient::~HttpClient() {
    loop->Stop();
}

HttpTransferRef HttpClient::Send(HttpRequest request, Callback<const HttpResponse&> onDone) {
    auto transfer = Start(std::move(request), [](const HttpResponse&) {});
    awaited.push_back({transfer, std::move(onDone), Time::FrameCount()});
    return transfer;
}

HttpTransferRef HttpClient::Start(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
    auto transfer = std::make_shared<HttpTransfer>(std::move(request));
    // Outside the lock: the first work of a run makes a service, and a service may set the time-outs as it is made.
    BackgroundWork work = onDone ? BeginBackgroundWork() : nullptr;
    std::unique_lock lock(mutex);
    HttpLoop::Job job{transfer, timeOuts, stateHook, onDone, std::move(work)};
    lock.unlock();
    loop->Add(std::move(job));
    return transfer;
}

void HttpClient::SetTimeOuts(TimeOuts limits) {
    std::lock_guard lock(mutex);
    timeOuts = limits;
}

void HttpClient::SetStateHook(StateHook hook) {
    std::lock_guard lock(mutex);
    stateHook = std::move(hook);
}

void HttpClient::DeliverCompletions() {
    // Never in the frame of the request, so that a fast server cannot change the course of a simulated run.
    const auto firstDue = std::stable_partition(awaited.begin(), awaited.end(), [](const Awaited& entry) {
        return !entry.transfer->IsDone() || entry.sentInFrame == Time::FrameCount();
    });
    const std::vector due(firstDue, awaited.end());
    awaited.erase(firstDue, awaited.end());
    for (const Awaited& entry : due) Guarded("an HTTP completion", [&] { entry.onDone(entry.transfer->Response()); });
}

}  // namespace engine
