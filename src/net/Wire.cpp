#include "net/Wire.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/system/Json.h"

namespace game::Wire {
namespace {

constexpr std::string_view SecretNames[] = {"sign",         "code",        "requestToken",
                                            "access_token", "accessToken", "refresh_token"};

bool IsSecret(const std::string& name, const JsonValue& value) {
    if (std::ranges::find(SecretNames, name) == std::end(SecretNames)) return false;
    // A reply's code is a number, at times written as text; the login's is a long cipher text.
    return name != "code" ||
           (value.is_string() && value.get<std::string>().find_first_not_of("-0123456789") != std::string::npos);
}

// Values read by Parse, and the requests the game builds, are only a few levels deep.
void Blank(JsonValue& value) {
    if (!value.is_structured()) return;
    for (auto& [name, member] : value.items()) {
        if (IsSecret(name, member)) member = "***";
        Blank(member);
    }
}

JsonValue Blanked(const JsonValue& value) {
    JsonValue copy = value;
    Blank(copy);
    return copy;
}

std::string Excerpt(const JsonValue& value) {
    return engine::Log::Excerpt(value.dump(-1, ' ', false, JsonValue::error_handler_t::replace));
}

}  // namespace

JsonValue Parse(const std::string& text) {
    return engine::ReadJson(text, engine::JsonLimit::Reply);
}

std::string ForLog(const JsonValue& value) {
    return Excerpt(Blanked(value));
}

std::string TextForLog(const std::string& text) {
    // What is not text shows only its size.
    if (!engine::Log::IsText(text)) return engine::Log::Excerpt(text);
    try {
        const JsonValue value = Parse(text);
        const JsonValue blanked = Blanked(value);
        return blanked == value ? engine::Log::Excerpt(text) : Excerpt(blanked);
    } catch (const std::exception&) {
        // Cut-off JSON may still hold a token.
        const bool suspect = std::ranges::any_of(SecretNames, [&](auto name) { return text.find(name) != text.npos; });
        return suspect ? "***" : engine::Log::Excerpt(text);
    }
}

std::string PathOf(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == url.npos) return std::string(url);
    const std::size_t path = url.find('/', scheme + 3);
    return path == url.npos ? "/" : std::string(url.substr(path));
}

std::string Unreadable(std::string_view request, const std::exception& why) {
    return fmt::format("The reply to {} cannot be read: {}", request, why.what());
}

}  // namespace game::Wire
