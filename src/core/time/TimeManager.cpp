/*
 * Runs a tick counter and keeps two server clocks that do not depend on each other. Sync sets one
 * in seconds, from which GameTime and GetSystemTime go on, and restarts the ticks; the
 * TimeStampUpdate event sets the other in milliseconds, which TimeStamp returns. The static
 * functions convert stamps to local time and back through LocalEpoch.
 */
#include "core/time/TimeManager.h"

#include <fmt/chrono.h>

#include <charconv>
#include <cstdio>

#include "core/events/EventManager.h"

namespace game {
namespace {

namespace chrono = std::chrono;

// The local wall clock at stamp 0, which is 08:00 in a zone that was eight hours ahead. The
// conversions below add or subtract this same 1970 offset, so a stamp survives the way there and
// back.
DateTime LocalEpoch() {
    return ToLocalTime({});
}

chrono::milliseconds UtcMilliseconds() {
    return chrono::round<chrono::milliseconds>(Time::UtcNow().time_since_epoch());
}

}  // namespace

void TimeManager::Init() {
    EventManager::Instance().RegisterEvent(GameEventType::TimeStampUpdate, {this, &TimeManager::OnTimeStampUpdated});
}

int TimeManager::RegistTimeEvent(const std::string& name, OnTime action) {
    return onTime.Add(name, std::move(action)) ? times : -1;
}

void TimeManager::Sync(std::int64_t time) {
    ValidStartGameTime = Time::RealSinceStart();
    ServerTime = time;
    // If the server says 1000 s while the machine reads 998500 ms, DeltaTime is 1500 ms.
    DeltaTime = chrono::seconds(time) - UtcMilliseconds();
    StartTime();
}

void TimeManager::StartTime() {
    TimerHandle.Stop();
    times = 0;
    TimerHandle = CallEvery(1.0f / TicksPerSecond, {this, &TimeManager::Tick});
}

void TimeManager::Tick() {
    try {
        // The count is raised before the callbacks run, so one that throws does not hold it up.
        onTime.Run(++times);
    } catch (const std::exception&) {
        Log::CountSilentError();
    }
}

void TimeManager::OnTimeStampUpdated(const EventArgs& args) {
    if (!args.Is<std::int64_t>(0)) return;
    temp_timestamp = args.Get<std::int64_t>(0);
    auto_timing.Stop();
    auto_timing = CallEvery(1, {this, [this] { temp_timestamp += 1000; }}, TimeMode::Unscaled);
}

std::int64_t TimeManager::TimeStamp() const {
    // Read once, so that the value tested is the value returned, though the main thread may be
    // changing it.
    const std::int64_t stamp = temp_timestamp;
    return stamp != NoStamp ? stamp : UtcMilliseconds().count();
}

DateTime TimeManager::GameTime() const {
    return DateTime(UtcMilliseconds() + DeltaTime);
}

DateTime TimeManager::GetSystemTime() const {
    const chrono::duration<double> sinceSync(Time::RealSinceStart() - ValidStartGameTime);
    return Stamp2DataTime(ServerTime) + chrono::round<chrono::milliseconds>(sinceSync);
}

chrono::milliseconds TimeManager::GetLeftTime(std::int64_t validTime) const {
    // Both sides carry the local offset, which cancels out; the result is negative once validTime
    // has passed.
    return Stamp2DataTime(validTime) - GetSystemTime();
}

DateTime TimeManager::MilliStampToDateTime(const std::string& stamp) {
    std::int64_t milliseconds = 0;
    const auto [end, error] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), milliseconds);
    // The number must reach the terminator, so "12x" is refused, as is empty text.
    if (error != std::errc() || *end != '\0') throw std::invalid_argument("not a time stamp: " + stamp);
    const DateTime date = LocalEpoch() + chrono::milliseconds(milliseconds);
    const std::time_t shown = chrono::floor<chrono::seconds>(date.time_since_epoch()).count();
    // The date already includes the local offset, so gmtime prints it without adding it again.
    Log::Info(fmt::format("\n 当前时间为：{:%Y/%m/%d %H:%M:%S}", fmt::gmtime(shown)));
    return date;
}

std::string TimeManager::DateTimeToStampMilli(DateTime date) {
    const std::string stamp = std::to_string((date - LocalEpoch()).count());
    Log::Info("\n 当前 时间戳为：" + stamp);
    return stamp;
}

std::int64_t TimeManager::DateTime2Stamp(DateTime date) {
    return chrono::duration_cast<chrono::seconds>(date - LocalEpoch()).count();
}

DateTime TimeManager::Stamp2DataTime(std::int64_t seconds) {
    return LocalEpoch() + chrono::seconds(seconds);
}

std::int64_t TimeManager::Server2Stamp(const std::string& text) {
    int year = 0, month = 0, day = 0;
    unsigned hour = 0, minute = 0, second = 0;
    const int read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2u:%2u:%2u", &year, &month, &day, &hour, &minute, &second);
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // sscanf stops after the seconds, so a fraction is ignored; date.ok() refuses days such as
    // February 30.
    if (read != 6 || !date.ok() || hour > 23 || minute > 59 || second > 59) {
        throw std::invalid_argument("not a date and time: " + text);
    }
    return DateTime2Stamp(chrono::local_days(date) + chrono::hours(hour) + chrono::minutes(minute) +
                          chrono::seconds(second));
}

}  // namespace game
