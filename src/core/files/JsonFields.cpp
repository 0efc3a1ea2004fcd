/*
 * Tests single JSON values against a kind and a range before turning them into plain numbers.
 * Whole and Real return only a value that passed and otherwise end in Refuse, which words the
 * error for both, as in "size is 12, not a whole number from 1 to 9". Find throws a message of its
 * own, because there the enclosing value is at fault.
 */
#include "core/files/JsonFields.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace game::JsonFields {
namespace {

// As it never returns, Whole and Real may end with a call to it and no return value.
[[noreturn]] void Refuse(const engine::Json& value, std::string_view name, const std::string& wanted) {
    // A number is short and says nothing secret; any other value is named by its kind alone.
    const std::string shown = value.is_number() ? value.dump() : KindOf(value);
    throw std::out_of_range(fmt::format("{} is {}, not {}", name, shown, wanted));
}

}  // namespace

int Whole(const engine::Json& value, std::string_view name, Span span) {
    // A lambda, so that the text is put together only for a refusal.
    const auto wanted = [&] {
        if (span.low == INT_MIN && span.high == INT_MAX) return std::string("a whole number in range");
        return fmt::format("a whole number from {} to {}", span.low, span.high);
    };
    // The range is tested before the cast, so 3000000000 is refused instead of being cut down to
    // an int.
    if (const auto number = engine::WholeNumber(value); number && *number >= span.low && *number <= span.high) {
        return static_cast<int>(*number);
    }
    Refuse(value, name, wanted());
}

float Real(const engine::Json& value, std::string_view name, float low, float high) {
    if (value.is_number()) {
        const auto number = value.get<double>();
        // Compared as a double: 1e39, too large for a float, is measured against the limits before
        // it is narrowed.
        if (std::isfinite(number) && number >= low && number <= high) return static_cast<float>(number);
    }
    Refuse(value, name, fmt::format("a number from {} to {}", low, high));
}

std::string KindOf(const engine::Json& value) {
    const std::string_view kind = value.type_name();
    // Of the library's kind names, only "array" and "object" begin with a vowel.
    return fmt::format("{} {}", kind.starts_with('a') || kind.starts_with('o') ? "an" : "a", kind);
}

const engine::Json* Find(const engine::Json& object, const char* key) {
    if (!object.is_object()) {
        throw std::out_of_range(fmt::format("{} stands where an object with {} belongs", KindOf(object), key));
    }
    const auto found = object.find(key);
    // The pointer leads into `object` and lasts no longer than that member does. A member whose
    // value is JSON null still gives a pointer.
    return found == object.end() ? nullptr : &*found;
}

}  // namespace game::JsonFields
