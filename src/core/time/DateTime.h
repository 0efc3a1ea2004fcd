#pragma once

#include <chrono>

namespace game {

// A date and a time of day as a wall clock shows them, in no particular time zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

// What the machine's wall clock shows at that moment.
DateTime ToLocalTime(std::chrono::system_clock::time_point utc);

}  // namespace game
