#pragma once

#include <array>
#include <string_view>

// Whether a refusal speaks the words of a library rather than the game's: the JSON library's exceptions and those
// of the standard library's checked access and conversions. A player or an author can act on neither.
namespace support {

inline bool SpeaksOfALibrary(std::string_view message) {
    static constexpr std::array<std::string_view, 12> words = {
        "json.exception", "type must be", "cannot use", "basic_string", "vector::", "map::at",
        "_M_range_check", "stoi",         "stod",       "bad_alloc",    "std::",    "bad_variant"};
    for (std::string_view word : words) {
        if (message.find(word) != message.npos) return true;
    }
    return false;
}

}  // namespace support
