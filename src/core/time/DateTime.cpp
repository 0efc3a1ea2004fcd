/*
 * Shifts a UTC moment, floored to milliseconds, by the local offset in force at that moment; a
 * tm_gmtoff of 3600 adds one hour.
 */
#include "core/time/DateTime.h"

#include <ctime>

namespace game {

DateTime ToLocalTime(std::chrono::system_clock::time_point utc) {
    const std::time_t stamp = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    localtime_r(&stamp, &local);
    return DateTime(std::chrono::floor<DateTime::duration>(utc.time_since_epoch())) +
           std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace game
