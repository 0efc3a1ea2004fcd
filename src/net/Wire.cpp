#include "net/Wire.h"

#include <nlohmann/json.hpp>

namespace game::Wire {
namespace {

constexpr int DeepestNesting = 64;
constexpr std::string_view SecretNames[] = {"sign",         "code",        "requestToken",
                                            "access_token", "accessToken", "refresh_token"};

bool IsSecret(const std::string& name, const JsonValue& value) {
    if (std::ranges::find(SecretNames, name) == std::end(SecretNames)) return false;
    // A reply's code is a number, at times written as text; the login's is a long cipher text.
    return name != "code" ||
           (value.is_string() && value.get<std::string>().find_first_not_of("-0123456789") != std::string::npos);
}

void Blank(JsonValue& value) {
    if (!value.is_structured()) return;
    for (auto& [name, member] : value.items()) {
        if (IsSecret(name, member)) member = "***";
        Blank(member);
    }
}

}  // namespace

JsonValue Parse(const std::string& text) {
    try {
        return JsonValue::parse(text, [](int depth, JsonValue::parse_event_t, JsonValue&) {
            if (depth > DeepestNesting) throw std::invalid_argument("the text is nested too deep");
            return true;
        });
    } catch (const JsonValue::parse_error& error) {
        throw std::invalid_argument("not valid JSON at byte " + std::to_string(error.byte));
    }
}

std::string ForLog(const JsonValue& value) {
    JsonValue copy = value;
    Blank(copy);
    return copy.dump();
}

std::string TextForLog(const std::string& text) {
    try {
        const JsonValue value = Parse(text);
        const std::string blanked = ForLog(value);
        return blanked == value.dump() ? text : blanked;
    } catch (const std::exception&) {
        // Cut-off JSON may still hold a token.
        const bool suspect = std::ranges::any_of(SecretNames, [&](auto name) { return text.find(name) != text.npos; });
        return suspect ? "***" : text;
    }
}

}  // namespace game::Wire
