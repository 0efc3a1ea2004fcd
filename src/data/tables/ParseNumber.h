#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace game {

// The number that the whole text spells, blanks around it aside.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace game
