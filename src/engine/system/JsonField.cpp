/*
 * Reads values out of parsed JSON strictly and reports what does not fit in words a person can act
 * on. A JsonField goes with the path that led to it; stepping down by key or index gives a new
 * field with a longer path. The getters check kind and range before they convert, and a mismatch
 * throws a JsonFieldError that names the path. The getters that take a key and a fallback go
 * through Find, so the fallback stands in for a missing key only, not for a wrong value.
 */
#include "engine/system/JsonField.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine {
namespace {

// A key as a path shows it: as it stands when it reads as a name or a path, as a picture's key does, quoted and cut
// short otherwise.
std::string KeyShown(std::string_view key) {
    // The limit serves twice: a longer key is not plain, and Quote gets it as the length to cut
    // to.
    constexpr std::size_t LongestName = 200;
    const bool plain = !key.empty() && key.size() <= LongestName && std::ranges::all_of(key, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '/' || c == '.';
    });
    return plain ? std::string(key) : Log::Quote(key, LongestName);
}

// A whole range's end that is the end of 64 bits is no end at all.
std::optional<double> End(std::int64_t end) {
    // With this, Whole(0, INT64_MAX) asks for "a whole number of at least 0" and does not print
    // the 19 digits of the upper end.
    if (end == INT64_MIN || end == INT64_MAX) return std::nullopt;
    return static_cast<double>(end);
}

}  // namespace

std::string InWords(double number) {
    // 2500.0 becomes "2,500" and 0.5 stays "0.5". The bound of 1e15 also keeps the cast within 64
    // bits; infinity and NaN fail the test and are left to fmt.
    if (number == std::trunc(number) && std::abs(number) < 1e15) return Grouped(static_cast<std::int64_t>(number));
    return fmt::format("{}", number);
}

std::string RangeInWords(std::string_view kind, std::optional<double> low, std::optional<double> high) {
    if (low && high) return fmt::format("{} from {} to {}", kind, InWords(*low), InWords(*high));
    if (low) return fmt::format("{} of at least {}", kind, InWords(*low));
    if (high) return fmt::format("{} of at most {}", kind, InWords(*high));
    return std::string(kind);
}

// Texts, lists and objects are named by their kind alone, so a refusal does not repeat their
// content. Numbers are printed, since a number may be refused for its range and the reader then
// needs to see it.
std::string Shown(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
        case Json::value_t::string: return "a text";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return value.dump();
        default: return "a value of no kind";
    }
}

std::string Grouped(std::int64_t number) {
    const std::string digits = std::to_string(number);
    const std::size_t first = number < 0 ? 1 : 0;
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 1234567 gets one with six
        // left and one with three left, giving 1,234,567. Comparing with the first digit's place
        // keeps -123456 from becoming "-,123,456".
        if (i > first && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

bool JsonField::IsNull() const {
    return value->is_null();
}

// The outermost value has an empty path, and a message still needs a subject: "the document is a
// list, not an object".
std::string JsonField::Named() const {
    return path.empty() ? "the document" : path;
}

// The builder in Json.cpp joins its paths here too, so refusals from parsing and from reading name
// a place alike.
std::string JoinedPath(std::string_view path, std::string_view key) {
    return path.empty() ? KeyShown(key) : fmt::format("{}.{}", path, KeyShown(key));
}

std::string JsonField::Joined(std::string_view key) const {
    return JoinedPath(path, key);
}

// Always throws; Whole and Real end in this call and so have no return after it. A message reads
// like "playerInfo.Gem is a text, not a whole number from 0 to 99".
void JsonField::Refuse(std::string_view wanted) const {
    throw JsonFieldError(fmt::format("{} is {}, not {}", Named(), Shown(*value), wanted));
}

void JsonField::RefuseBecause(std::string_view why) const {
    throw JsonFieldError(fmt::format("{} {}", Named(), why));
}

// Nothing is returned only when the key is absent. A key whose value is null is found, and a value
// that is no object is refused, not taken as empty.
std::optional<JsonField> JsonField::Find(std::string_view key) const {
    if (!value->is_object()) Refuse("an object");
    const auto found = value->find(key);
    if (found == value->end()) return std::nullopt;
    return JsonField(*found, Joined(key));
}

JsonField JsonField::operator[](std::string_view key) const {
    if (auto found = Find(key)) return *found;
    throw JsonFieldError(fmt::format("{} is missing", Joined(key)));
}

std::vector<JsonField> JsonField::Elements() const {
    if (!value->is_array()) Refuse("a list");
    std::vector<JsonField> elements;
    elements.reserve(value->size());
    // An index joins the path without a dot, as in "deep[0][1]"; on the outermost list the path is
    // just "[0]".
    for (std::size_t i = 0; i < value->size(); ++i) elements.emplace_back((*value)[i], fmt::format("{}[{}]", path, i));
    return elements;
}

std::vector<std::pair<std::string, JsonField>> JsonField::Members() const {
    if (!value->is_object()) Refuse("an object");
    std::vector<std::pair<std::string, JsonField>> members;
    members.reserve(value->size());
    // Members come in the order of the document, as Json is an ordered type.
    for (const auto& [key, member] : value->items()) members.emplace_back(key, JsonField(member, Joined(key)));
    return members;
}

JsonField JsonField::operator[](std::size_t index) const {
    if (!value->is_array()) Refuse("a list");
    if (index >= value->size()) {
        // The message gives the length needed, not the index: asking for index 2 of a list of one
        // says "has 1 element, not the 3 it needs".
        throw JsonFieldError(fmt::format("{} has {} element{}, not the {} it needs", Named(), value->size(),
                                         value->size() == 1 ? "" : "s", index + 1));
    }
    return JsonField((*value)[index], fmt::format("{}[{}]", path, index));
}

std::size_t JsonField::Size() const {
    if (!value->is_array()) Refuse("a list");
    return value->size();
}

std::string JsonField::Text() const {
    if (!value->is_string()) Refuse("a text");
    return value->get<std::string>();
}

bool JsonField::Bool() const {
    if (!value->is_boolean()) Refuse("true or false");
    return value->get<bool>();
}

std::int64_t JsonField::Whole(std::int64_t low, std::int64_t high) const {
    // WholeNumber gives nothing for fractions, for 1.0 and for numbers past the signed range, so
    // these end in the same refusal as a number outside low and high. Both ends are allowed
    // values.
    if (const auto number = WholeNumber(*value); number && *number >= low && *number <= high) return *number;
    Refuse(RangeInWords("a whole number", End(low), End(high)));
}

int JsonField::Int(int low, int high) const {
    // The cast loses nothing, as Whole only returns numbers between two ints.
    return static_cast<int>(Whole(low, high));
}

double JsonField::Real(double low, double high) const {
    // Whole numbers are taken as well, so 3 reads as 3.0.
    if (value->is_number()) {
        const auto number = value->get<double>();
        if (std::isfinite(number) && number >= low && number <= high) return number;
    }
    Refuse(RangeInWords("a number", low, high));
}

std::string JsonField::Text(std::string_view key, std::string fallback) const {
    const auto found = Find(key);
    // A key that is present with null is not missing: Text refuses it and the fallback is not
    // used.
    return found ? found->Text() : std::move(fallback);
}

bool JsonField::Bool(std::string_view key, bool fallback) const {
    const auto found = Find(key);
    return found ? found->Bool() : fallback;
}

int JsonField::Int(std::string_view key, int fallback, int low, int high) const {
    const auto found = Find(key);
    // The range applies to a value from the document; the fallback is returned as given, even
    // outside low and high.
    return found ? found->Int(low, high) : fallback;
}

float JsonField::Float(std::string_view key, float fallback, float low, float high) const {
    const auto found = Find(key);
    return found ? found->Float(low, high) : fallback;
}

}  // namespace engine
