#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/system/Json.h"

namespace engine {

// What to ask of a server, or which file to read by its "file://" address.
struct HttpRequest {
    enum class Method { Get, Post };
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // As much as the reader of replies takes: no answer of an API is longer.
    static constexpr std::size_t DefaultReplyLimit = JsonLimit::Reply.bytes;

    std::string url;
    Method method = Method::Get;
    Fields headers;
    std::string body;
    // Off for a long download whose caller watches for a stall itself.
    bool useTimeOuts = true;
    // For a small request that must not be cut off when the game quits, such as a report of gems already granted:
    // quitting then waits a moment for it. Every other transfer is aborted at once.
    bool finishBeforeQuitting = false;
    // The most bytes of body that the reply may bring. A longer one is cut off there and fails the transfer, so
    // that no server can make the game hold more.
    std::size_t replyLimit = DefaultReplyLimit;

    static HttpRequest PostJson(std::string url, std::string json);
    // URL-encodes the fields in their order.
    static HttpRequest PostForm(std::string url, const Fields& fields);
};

}  // namespace engine
