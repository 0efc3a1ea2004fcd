#pragma once

#include <array>
#include <map>
#include <string>

#include "content/check/Places.h"

namespace game::check {

// The languages of the texts' columns, in order, as the check's lines name them.
inline constexpr std::array<const char*, 2> LanguageNames{"English", "Chinese"};

// Where the game's texts give a term first, and the places of its English and Chinese texts.
struct TermPlace {
    std::string key;  // the file of text/
    int line = 0;
    std::array<Places, 2> places;
};

// Filled by CheckTexts.
std::map<std::string, TermPlace>& Terms();

}  // namespace game::check
