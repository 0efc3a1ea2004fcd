#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// What a purse of coins or electricity holds after an amount is added. Yields come from the tables and a match may
// run long: a purse that would pass an int's top stays at it rather than wrap round.
inline int PurseSum(int purse, int amount) {
    const std::int64_t sum = std::int64_t(purse) + amount;
    return int(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game
