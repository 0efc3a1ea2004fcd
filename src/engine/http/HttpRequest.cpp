/*
 * Builds POST requests whose Content-Type matches their body.
 */
#include "engine/http/HttpRequest.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

std::string Escaped(const std::string& text) {
    // libcurl allocates the text and wants it back through curl_free, even if copying it throws.
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

}  // namespace

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    return {std::move(url), Method::Post, {{"Content-Type", "application/json; charset=UTF-8"}}, std::move(json)};
}

HttpRequest HttpRequest::PostForm(std::string url, const Fields& fields) {
    std::string body;
    // The fields a=1 and b="x y" give "a=1&b=x%20y". Escaping keeps '&' and '=' inside a value
    // from looking like separators.
    for (const auto& [name, value] : fields) body += (body.empty() ? "" : "&") + Escaped(name) + "=" + Escaped(value);
    return {std::move(url), Method::Post, {{"Content-Type", "application/x-www-form-urlencoded"}}, std::move(body)};
}

}  // namespace engine
