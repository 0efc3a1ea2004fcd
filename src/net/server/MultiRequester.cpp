/*
 * Collects several actions into one request and hands it to the shared RequestQueue. The setters
 * return the builder for chaining, and Request then decides between sending, waiting and refusing.
 * An accepted builder keeps its contents, so calling Request again submits the same batch.
 */
#include <ranges>

#include "net/server/NetworkManager.h"
#include "net/server/RequestQueue.h"

namespace game {

using MultiRequester = NetworkManager::MultiRequester;

MultiRequester& MultiRequester::AddReq(std::string actionName, JsonValue form) {
    // Copied before the next line moves the name away; both lists keep the same order and length.
    actionNameList.push_back(actionName);
    reqs_info.push_back({std::move(actionName), std::move(form)});
    return *this;
}

MultiRequester& MultiRequester::SetSuccessCallback(SuccessCallback callback) {
    onSuccess = std::move(callback);
    return *this;
}

MultiRequester& MultiRequester::SetSuccessCallbackWithParam(RequestStruct::StampsCallback callback) {
    onSuccessWithParam = std::move(callback);
    return *this;
}

MultiRequester& MultiRequester::SetFailedCallback(FailedCallback callback) {
    onFailed = std::move(callback);
    return *this;
}

void MultiRequester::Request(bool isWait) {
    if (reqs_info.empty()) return;
    RequestQueue& queue = Service<RequestQueue>();
    if (CanEnqueue() && queue.CanSendRequest(actionNameList, reqs_info)) return queue.Enqueue(CreateRequest());
    if (queue.IsFull() && isWait) return queue.EnqueueWhenEmpty(CreateRequest());
    // Copied first, since Clear empties onFailed too. The builder is already empty when the
    // callback runs, so the callback can fill it again.
    const FailedCallback tell = onFailed;
    Clear();
    tell(RequestErrorCode::QueueIsFull);
}

bool MultiRequester::CanEnqueue() const {
    const RequestQueue& queue = Service<RequestQueue>();
    if (queue.IsFull()) return false;
    const std::string json = RequestQueue::ParamJson(reqs_info);
    const auto& queued_list = queue.Queued();
    // Newest first: the latest queued twin decides. Submitted 400 ms ago it blocks this batch,
    // 1000 ms ago it does not.
    for (auto at = queued_list.rbegin(); at != queued_list.rend(); ++at) {
        const RequestStruct& queued = *at;
        if (RequestQueue::HasOnly(queued, actionNameList) && queued.json == json)
            return !RequestQueue::IsRecent(queued);
    }
    return true;
}

RequestStruct MultiRequester::CreateRequest() const {
    return {reqs_info, onSuccess, onSuccessWithParam, onFailed, RequestQueue::ParamJson(reqs_info), timeStamp()};
}

void MultiRequester::Clear() {
    *this = {};
}

}  // namespace game
