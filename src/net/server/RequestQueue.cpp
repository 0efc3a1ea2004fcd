/*
 * Sends the queued requests one after another, and the actions of a request one after another.
 * Enqueue starts the front request if none is running; SendPair sends the current action, and its
 * outcome returns to the main thread as OnReply, OnTransportFailed or Fail. A good reply leads to
 * the next SendPair or to ForwardingData, a failure to Fail, and both ends meet in EndBatch, which
 * tells the caller and starts the next request. The batch works on its own copy of the request,
 * while queue_req keeps the one that was submitted.
 */
#include "net/server/RequestQueue.h"

#include "core/debug/Debugger.h"
#include "core/events/EventManager.h"
#include "core/files/JsonRecord.h"
#include "core/time/ThreadUtil.h"
#include "net/Wire.h"
#include "net/server/AccountManager.h"
#include "net/server/NetworkManager.h"
#include "net/server/RespData.h"
#include "net/server/ServerType.h"

namespace game {
namespace {

constexpr int64_t DuplicateWindowMilliseconds = 1000;

// The server's codes of which the caller is not told.
constexpr int SilentCodes[] = {200002, 200100, 200501, 200700, 200900};

// Those that the game expects. Any other reaches the caller as OK, and counts as a failed reply.
const std::map<int, RequestErrorCode> expectedCodes = {
    {200200, RequestErrorCode::BadRequest},
    {1003, RequestErrorCode::OK},
    {1005, RequestErrorCode::OK},
    {200003, RequestErrorCode::OK},
    {200004, RequestErrorCode::OK},
    {200400, RequestErrorCode::OK},
    {200405, RequestErrorCode::OrderFinish},
    {200902, RequestErrorCode::RobberExit},
    {200904, RequestErrorCode::RobberMore},
    {200905, RequestErrorCode::RobberNone},
    {200906, RequestErrorCode::RobberHave},
};

}  // namespace

RequestQueue::RequestQueue() : network({.server_url = url_environment().at(ConfiguredServerType())}) {}

// A transfer in flight is left to run; its outcome is discarded because Reset drops the batch.
void RequestQueue::Init() {
    rp_err_count = 0;
    Reset();
}

void RequestQueue::Abort() {
    network.Clear();
    Reset();
}

void RequestQueue::Reset() {
    isRequesting = false;
    batch = nullptr;
    didReqList.clear();
    queue_wait.clear();
    // The queue is emptied before the first callback, so a callback can enqueue anew without
    // disturbing this loop. Waiting batches get no call, as MultiRequester gives them no
    // OnDropped.
    for (const RequestStruct& dropped : std::exchange(queue_req, {})) dropped.OnDropped();
}

std::string RequestQueue::ParamJson(const RequestStruct::Pairs& infos) {
    std::string text;
    for (const auto& pair : infos) {
        // Null forms add nothing and names are left out: {"a":1}, null and {"b":2} give
        // {"a":1}{"b":2}. Hence the callers compare action names as well.
        if (!pair.form.is_null()) text += pair.form.dump();
    }
    return text;
}

bool RequestQueue::IsRecent(const RequestStruct& request) {
    return std::abs(static_cast<double>(request.birthday) - static_cast<double>(NetworkManager::timeStamp())) <
           DuplicateWindowMilliseconds;
}

bool RequestQueue::HasOnly(const RequestStruct& request, const std::vector<std::string>& names) {
    // One-sided: a request of A alone passes for the names A and B, while a request of A and B
    // fails for A alone.
    return std::ranges::all_of(request.inner_reqs,
                               [&](const auto& pair) { return std::ranges::count(names, pair.actionName) > 0; });
}

bool RequestQueue::CanSendRequest(const std::vector<std::string>& names, const RequestStruct::Pairs& infos) {
    if (!queue_req.empty()) return true;
    // Age counts from submission, not from the reply: a request that took 1200 ms is forgotten
    // here at once.
    std::erase_if(didReqList, std::not_fn(IsRecent));
    return std::ranges::none_of(didReqList, [&](const RequestStruct& done) {
        return HasOnly(done, names) && (done.json.empty() || done.json == ParamJson(infos));
    });
}

void RequestQueue::Enqueue(RequestStruct request) {
    queue_req.push_back(std::move(request));
    if (!std::exchange(isRequesting, true)) HandlingRequest(queue_req.front());
}

void RequestQueue::HandlingRequest(const RequestStruct& req) {
    if (req.OnSuccessWithParam) reqTimeStampList.clear();
    batch = std::make_shared<Batch>();
    batch->req = req;
    SendPair();
}

void RequestQueue::SendPair() {
    const Owner owner = batch.get();
    // The outcome is bound by value, since the reply text is only lent to the HTTP callback and
    // may be gone when the main thread takes the step.
    const auto handBack = [this, owner](auto step, auto outcome) {
        ThreadUtil::RunOnMainThread({owner, std::bind_front(step, this, outcome)});
    };
    auto& [actionName, form] = batch->CurrentPair();
    try {
        AccountManager::Instance().AddAccountForm(form);
        JsonValue logged = form;
        logged.erase("accessToken");
        logged.erase("sign");
        Debugger::LogRequestInfo(actionName, logged);
        network.RequestAsync(
            actionName, form, HttpMethods::Post,
            [handBack](const std::string& text) { handBack(&RequestQueue::OnReply, text); },
            [handBack](TransferState state) { handBack(&RequestQueue::OnTransportFailed, state); });
    } catch (const std::exception& error) {
        Debugger::LogError(fmt::format("{} cannot be sent: {}", actionName, error.what()));
        handBack(&RequestQueue::Fail, RequestErrorCode::BadRequest);
    }
}

void RequestQueue::OnReply(const std::string& text) {
    const auto& [actionName, form] = batch->CurrentPair();
    RespData reply;
    try {
        reply = RespData::Decode(text);
    } catch (const std::exception& error) {
        Debugger::LogError(Wire::Unreadable(actionName, error));
        OnRpErr();
        return Fail(RequestErrorCode::BadRequest);
    }
    if (reply.code != 0) {
        Debugger::LogError(fmt::format("Server Error. Code: {}, Msg: {}, URL_Path: {}", reply.code,
                                       Log::Excerpt(reply.message), actionName));
        return HandleErrorCode(reply.code);
    }

    reqTimeStampList.push_back(form.at("timestamp").get<int64_t>());
    // Moves CurrentPair on to the next action, which is found by the number of replies so far. In
    // a batch of two, the first reply makes 1 < 2 and sends the second action; the next makes 2
    // and ends the batch.
    batch->resps_data.push_back(std::move(reply.data));
    rp_err_count = 0;
    // A listener may reset the queue and free the batch; this notices it before the batch is used
    // again.
    const Owner answered = batch.get();
    // A reply without the server's time must not set the game's clock to 1970.
    if (reply.timeStamp > 0) {
        Guarded("a listener of the server's time",
                [&] { EventManager::Instance().PostEvent(GameEventType::TimeStampUpdate, {reply.timeStamp}); });
    }
    if (!answered) return;
    batch->resps_data.size() < batch->req.inner_reqs.size() ? SendPair() : ForwardingData();
}

void RequestQueue::OnTransportFailed(TransferState state) {
    // Without a finished transfer there is no reply to judge, so a time-out or an abort runs
    // OnDropped. One that finished without success is told as BadRequest.
    if (state != TransferState::Finished) return Fail(std::nullopt);
    OnRpErr();
    Fail(RequestErrorCode::BadRequest);
}

// So 200700 ends in OnDropped, 200405 in OnFailed with OrderFinish, and 1003 in OnFailed with OK;
// an unlisted 500 also gives OK but raises rp_err_count.
void RequestQueue::HandleErrorCode(int code) {
    if (std::ranges::count(SilentCodes, code) > 0) return Fail(std::nullopt);
    if (const auto expected = expectedCodes.find(code); expected != expectedCodes.end()) return Fail(expected->second);
    OnRpErr();
    Fail(RequestErrorCode::OK);
}

bool RequestQueue::OnRpErr() {
    return ++rp_err_count > RETRY_AFTER_ERR_TIMES;
}

void RequestQueue::Fail(std::optional<RequestErrorCode> code) {
    EndBatch(false, [code](Batch& ended) { code ? ended.req.OnFailed(*code) : ended.req.OnDropped(); });
}

void RequestQueue::ForwardingData() {
    // A copy, because the callback can reset the queue and start a batch that clears the list.
    EndBatch(true, [stamps = reqTimeStampList](Batch& ended) {
        ended.req.OnSuccessWithParam ? ended.req.OnSuccessWithParam(stamps) : ended.req.OnSuccess(ended.resps_data);
    });
}

void RequestQueue::EndBatch(bool all_req_succ, const std::function<void(Batch&)>& tell) {
    const std::shared_ptr<Batch> ended = batch;
    // The caller is about to be told, so a Reset inside its callback must not run OnDropped for
    // this request too. Fail uses the batch's own copy, which still has it.
    queue_req.front().OnDropped = {};
    Guarded("the callback of a request", [&] { tell(*ended); });
    // The caller may have reset the queue, and even filled it anew.
    if (batch != ended) return;
    batch = nullptr;
    if (all_req_succ) didReqList.push_back(std::move(queue_req.front()));
    queue_req.pop_front();
    ValideSendNextRequset();
}

void RequestQueue::ValideSendNextRequset() {
    queue_req.empty() ? GetReuestFromWaitQueue() : HandlingRequest(queue_req.front());
}

// Waiting batches move over one at a time, once queue_req is empty, and without a new duplicate
// check. With none left the queue goes idle, and the next Enqueue starts sending by itself.
void RequestQueue::GetReuestFromWaitQueue() {
    isRequesting = !queue_wait.empty();
    if (!isRequesting) return;
    queue_req.push_back(std::move(queue_wait.front()));
    queue_wait.pop_front();
    ValideSendNextRequset();
}

}  // namespace game
