#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/system/Json.h"

namespace engine {

// A value of an outside document that does not mean what its place asks for. The message is one sentence in the
// game's words: the member's path, what stands there and what belongs there, as in "playerInfo.Gem is 1.5, not a
// whole number from 0 to 1,000,000,000". Texts are never quoted, as a damaged file may hold keys and tokens.
class JsonFieldError : public JsonError {
public:
    using JsonError::JsonError;
};

// One value of an outside document with the path that leads to it, so that every refusal names its member. Reading
// goes through these methods, never through the library's own conversions, whose errors speak of the library.
// A field refers to its document, which must outlive it.
class JsonField {
public:
    // The document itself: its path is empty, and a refusal of it speaks of "the document".
    explicit JsonField(const Json& document) : value(&document) {}
    JsonField(const Json& value, std::string path) : value(&value), path(std::move(path)) {}

    const Json& Value() const { return *value; }
    // "playerInfo.Gem", "slots[2].name"; empty for the document.
    const std::string& Path() const { return path; }
    bool IsNull() const;

    // A member that must be there. Refused when this is no object or the member is missing.
    JsonField operator[](std::string_view key) const;
    // A member that may be missing. Refused when this is no object.
    std::optional<JsonField> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }

    // The elements of a list, and the members of an object, each with its path. Refused for any other value.
    std::vector<JsonField> Elements() const;
    std::vector<std::pair<std::string, JsonField>> Members() const;
    // An element of a list, which must be there.
    JsonField operator[](std::size_t index) const;
    // The list's length; refused for any other value.
    std::size_t Size() const;

    // The value as a text, true or false, a whole number within both ends, or any finite number within both ends.
    std::string Text() const;
    bool Bool() const;
    std::int64_t Whole(std::int64_t low, std::int64_t high) const;
    int Int(int low = INT_MIN, int high = INT_MAX) const;
    double Real(double low, double high) const;
    float Float(float low, float high) const { return static_cast<float>(Real(low, high)); }
    // Exactly one of the enumeration's values from `first` to `last`, which are all its members.
    template <class Enum>
    Enum Member(Enum first, Enum last) const {
        return static_cast<Enum>(Int(static_cast<int>(first), static_cast<int>(last)));
    }

    // The same for a member that may be missing: the fallback then.
    std::string Text(std::string_view key, std::string fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    int Int(std::string_view key, int fallback, int low = INT_MIN, int high = INT_MAX) const;
    float Float(std::string_view key, float fallback, float low, float high) const;

    // Refuses this value: "{path} is {what stands here}, not {wanted}".
    [[noreturn]] void Refuse(std::string_view wanted) const;
    // Refuses it for a reason of the caller's own: "{path} {why}", as in "slots[2].name names no bone".
    [[noreturn]] void RefuseBecause(std::string_view why) const;

private:
    std::string Named() const;
    std::string Joined(std::string_view key) const;

    const Json* value;
    std::string path;
};

// How a refusal names a value without quoting a text: "a text", "a list", "an object", "null", "true", or the
// number as it stands.
std::string Shown(const Json& value);

// A path with one more member: "playerInfo" and "Gem" give "playerInfo.Gem". A key that does not read as a name is
// quoted and cut short.
std::string JoinedPath(std::string_view path, std::string_view key);

// A number as a person writes it: 0.5, 86,400.
std::string InWords(double number);

// What a number must be, in words: "a whole number from 0 to 1,000", "a number of at most 100", or the kind alone
// where it has no end.
std::string RangeInWords(std::string_view kind, std::optional<double> low, std::optional<double> high);

// A whole number with its thousands grouped, as a person writes it: 1,000,000,000.
std::string Grouped(std::int64_t number);

}  // namespace engine
