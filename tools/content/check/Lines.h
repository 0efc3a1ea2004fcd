#pragma once

#include <cstddef>
#include <string>

namespace game::check {

// The line of a table's file that holds its row of that index, from 0, as the game's CSV reader counts lines.
int LineOf(const std::string& tableKey, std::size_t row);

}  // namespace game::check
