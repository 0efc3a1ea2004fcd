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

    static HttpRequest PostJson(std::string url, std::string json);
    // URL-encodes the fields in their order.
    static HttpRequest PostForm(std::string url, const Fields& fields);
};

}  // namespace engine
