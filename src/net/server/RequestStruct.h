#pragma once

#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "core/files/JsonMembers.h"

namespace game {

// Why a request to the game server failed. OK stands for any error code of the server that has no name here.
enum class RequestErrorCode {
    BadRequest = 0,
    OK = 1,
    QueueIsFull = 2,
    OrderFinish = 200405,
    RobberExit = 200902,
    RobberMore = 200904,
    RobberNone = 200905,
    RobberHave = 200906,
};

// One request in the game server's queue: one action, or a batch of them that is sent in order.
struct RequestStruct {
    struct Pair {
        std::string actionName;
        JsonValue form;  // an object, or null
    };
    using Pairs = std::vector<Pair>;
    using SuccessCallback = Callback<const std::vector<JsonValue>&>;  // the reply data of each action
    using StampsCallback = Callback<const std::vector<int64_t>&>;     // the time stamp of each form
    using FailedCallback = Callback<RequestErrorCode>;

    Pairs inner_reqs;
    SuccessCallback OnSuccess;
    StampsCallback OnSuccessWithParam;  // called in place of OnSuccess
    FailedCallback OnFailed;
    std::string json;      // a batch's forms as they were submitted
    int64_t birthday = 0;  // milliseconds
    // Runs where the request fails and OnFailed is not told, for a caller that has to come to an end.
    Callback<> OnDropped;
};

}  // namespace game
