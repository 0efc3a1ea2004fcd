#pragma once

#include <deque>

#include "net/server/Network.h"
#include "net/server/RequestStruct.h"

namespace game {

// The state and the sending behind NetworkManager. All of it belongs to the main thread: only the transfers run
// elsewhere, and hand their outcome back through the main-thread queue.
class RequestQueue {
public:
    RequestQueue();

    void Init();
    void Abort();

    // The request in flight comes first.
    const std::deque<RequestStruct>& Queued() const { return queue_req; }
    bool IsFull() const { return queue_req.size() >= MaxTaskCount; }
    // False for a repeat of a request that has just succeeded.
    bool CanSendRequest(const std::vector<std::string>& names, const RequestStruct::Pairs& infos);

    void Enqueue(RequestStruct request);
    void EnqueueWhenEmpty(RequestStruct request) { queue_wait.push_back(std::move(request)); }

    static std::string ParamJson(const RequestStruct::Pairs& infos);
    static bool IsRecent(const RequestStruct& request);
    static bool HasOnly(const RequestStruct& request, const std::vector<std::string>& names);

private:
    static constexpr size_t MaxTaskCount = 3;
    static constexpr int RETRY_AFTER_ERR_TIMES = 2;

    // The request in flight. It owns the steps that its transfers hand back, so none of them runs after a reset.
    struct Batch : Tracked {
        RequestStruct req;
        std::vector<JsonValue> resps_data;

        RequestStruct::Pair& CurrentPair() { return req.inner_reqs[resps_data.size()]; }
    };

    void Reset();
    void HandlingRequest(const RequestStruct& req);
    void SendPair();
    void OnReply(const std::string& text);
    void OnTransportFailed(TransferState state);
    void HandleErrorCode(int code);
    bool OnRpErr();

    void Fail(std::optional<RequestErrorCode> code);
    void ForwardingData();
    // Calls the caller back while its request still heads the queue, then takes it off and goes on.
    void EndBatch(bool all_req_succ, const std::function<void(Batch&)>& tell);
    void ValideSendNextRequset();
    void GetReuestFromWaitQueue();

    bool isRequesting = false;
    std::deque<RequestStruct> queue_req;
    std::deque<RequestStruct> queue_wait;
    std::vector<RequestStruct> didReqList;
    int rp_err_count = 0;
    std::vector<int64_t> reqTimeStampList;
    Network network;
    std::shared_ptr<Batch> batch;
};

}  // namespace game
