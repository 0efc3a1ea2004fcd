#pragma once

#include "core/Handler.h"
#include "core/singletons/Singleton.h"
#include "core/time/DateTime.h"
#include "core/time/NamedCallbacks.h"
#include "core/time/UniqueName.h"

namespace game {

class EventArgs;

// The tick clock, which counts one every 0.1 s of game time (at most once a frame, never catching up), and the
// time as the servers see it. Main thread only, but for TimeStamp.
class TimeManager : public Singleton<TimeManager> {
public:
    using OnTime = Handler<int>;
    static constexpr int TicksPerSecond = 10;

    // Follows the server's time stamps from now on.
    void Init();

    // Returns the tick count, or -1 when the name is taken; see UniqueName. An exception in a callback silently
    // ends that tick.
    int RegistTimeEvent(const std::string& name, OnTime action);
    void UnRegistTimeEvent(const std::string& name) { onTime.Remove(name); }
    int TimeEventCount() const { return onTime.Count(); }
    int Times() const { return times; }

    // Sets the synchronised clock, in seconds since 1970, and starts the ticks again from 0.
    void Sync(std::int64_t time);
    // Only starts the ticks again.
    void StartTime();

    // Milliseconds since 1970: the server's once it has sent any, else the machine's.
    std::int64_t TimeStamp() const;
    DateTime GameTime() const;
    DateTime GetSystemTime() const;
    std::chrono::milliseconds GetLeftTime(std::int64_t validTime) const;

    // Between stamps and the machine's local time. Malformed text throws std::invalid_argument.
    static DateTime MilliStampToDateTime(const std::string& stamp);
    static std::string DateTimeToStampMilli(DateTime date);
    static std::int64_t DateTime2Stamp(DateTime date);
    static DateTime Stamp2DataTime(std::int64_t seconds);
    // From "yyyy-MM-ddTHH:mm:ss.fff".
    static std::int64_t Server2Stamp(const std::string& text);

private:
    static constexpr std::int64_t NoStamp = -1;

    void OnTimeStampUpdated(const EventArgs& args);
    void Tick();

    std::atomic<std::int64_t> temp_timestamp{NoStamp};
    RoutineHandle auto_timing;
    std::chrono::milliseconds DeltaTime{0};
    std::int64_t ServerTime = 0;
    double ValidStartGameTime = 0;
    RoutineHandle TimerHandle;
    NamedCallbacks<int> onTime;
    int times = 0;
};

}  // namespace game
