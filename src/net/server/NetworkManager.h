#pragma once

#include <any>
#include <optional>

#include "net/server/RequestStruct.h"

namespace game {

// The front of the game server. It sends one request at a time with the account's fields added, holds three at the
// most, and refuses the same one twice within a second. Main thread only, callbacks included.
//
// A time-out, a connection error, an abort and five of the server's codes end a request without a callback.
class NetworkManager {
public:
    using SuccessCallback = RequestStruct::SuccessCallback;
    using FailedCallback = RequestStruct::FailedCallback;

    // Builds a batch: several actions that are sent in order and stop at the first failure.
    class MultiRequester {
    public:
        static MultiRequester BuildRequester() { return {}; }
        MultiRequester& AddReq(std::string actionName, JsonValue form);
        MultiRequester& SetSuccessCallback(SuccessCallback callback);
        MultiRequester& SetSuccessCallbackWithParam(RequestStruct::StampsCallback callback);
        MultiRequester& SetFailedCallback(FailedCallback callback);
        // With `isWait` a batch that finds the queue full waits for room. A refused builder is emptied.
        void Request(bool isWait);

    private:
        bool CanEnqueue() const;
        RequestStruct CreateRequest() const;
        void Clear();

        RequestStruct::Pairs reqs_info;
        RequestStruct::StampsCallback onSuccessWithParam;
        SuccessCallback onSuccess;
        FailedCallback onFailed;
        std::vector<std::string> actionNameList;
    };

    // The first call makes the transport; every call empties the queue.
    static void Init();
    static void Abort();

    static void Request(const std::string& actionName, JsonValue form, SuccessCallback OnSuccess,
                        FailedCallback OnFailed, Callback<> OnDropped = {});
    static void RequestForm(const std::string& actionName, JsonValue form, SuccessCallback OnSuccess,
                            FailedCallback OnFailed);
    static JsonValue FormPackage(JsonValue form);
    static bool CanEnqueue(const std::string& actionName, const std::optional<RequestStruct::Pairs>& infos);
    static int64_t timeStamp();

    // The record (see RespType) that the reply data holds under the name of an RpKey, or nothing. A value of
    // another shape is logged in one line, which names `action` when it is given.
    static std::any DataAnalysis(const std::vector<JsonValue>& resps_data, const std::string& key,
                                 const std::string& action = "");
};

}  // namespace game
