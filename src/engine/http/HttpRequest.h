#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// What to ask of a server, or which file to read by its "file://" address.
struct HttpRequest {
    enum class Method { Get, Post };
    using Fields = std::vector<std::pair<std::string, std::string>>;

    std::string url;
    Method method = Method::Get;
    Fields headers;
    std::string body;
    // Off for a long download whose caller watches for a stall itself.
    bool useTimeOuts = true;
    // For a small request that must not be cut off when the game quits, such as a report of gems already granted:
    // quitting then waits a moment for it. Every other transfer is aborted at once.
    bool finishBeforeQuitting = false;

    static HttpRequest PostJson(std::string url, std::string json);
    // URL-encodes the fields in their order.
    static HttpRequest PostForm(std::string url, const Fields& fields);
};

}  // namespace engine
