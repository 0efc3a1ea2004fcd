#pragma once

#include <optional>
#include <string>

namespace game::check {

// What the places of a text ask for, as the game's filling of places reads them.
struct Places {
    // How many values the text takes: one more than its highest place; none when a place is of another form.
    std::optional<int> count;
    // The first number below the count that no place names, or -1.
    int gap = -1;

    static Places Of(const std::string& text);
};

}  // namespace game::check
