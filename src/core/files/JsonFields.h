#pragma once

#include <climits>
#include <string>
#include <string_view>

#include "engine/system/Json.h"

// Members of outside JSON read for what they mean, past what the library itself checks. Each refusal throws
// std::out_of_range naming the member and, for a number, its value; it never quotes a text the file holds.
namespace game::JsonFields {

// The values a whole-number member may take, both ends included.
struct Span {
    int low = INT_MIN;
    int high = INT_MAX;
};

// A whole number within `span`. A fraction, 1e308 and 2^63 are refused, and so is any number written with a
// fraction or an exponent: the game writes whole numbers as plain digits.
int Whole(const engine::Json& value, std::string_view name, Span span = {});

// A finite number from `low` to `high`, whole or not.
float Real(const engine::Json& value, std::string_view name, float low, float high);

// Exactly one of the enumeration's values from `first` to `last`, which are all its members.
template <class Enum>
Enum Member(const engine::Json& value, std::string_view name, Enum first, Enum last) {
    return static_cast<Enum>(Whole(value, name, {static_cast<int>(first), static_cast<int>(last)}));
}

// "a string", "an array" and so on: how an error names a value without quoting it.
std::string KindOf(const engine::Json& value);

// The member `key` of an object, or null when there is none. Refuses a value that is no object.
const engine::Json* Find(const engine::Json& object, const char* key);

}  // namespace game::JsonFields
