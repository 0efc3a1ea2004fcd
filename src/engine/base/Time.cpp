/*
 * Keeps the run's clocks in one service. Advance moves them once per frame, and the getters read
 * what it left. Once Simulate has been called, the real-time getters follow the summed frames
 * instead of the machine's clocks.
 */
#include "engine/base/Time.h"

#include "engine/base/Service.h"

namespace engine {
namespace {

using namespace std::chrono;

struct Clocks {
    float scale = 1;
    float scaledDelta = 0;
    float unscaledDelta = 0;
    double scaled = 0;
    // Atomic because the real-time getters may read it from other threads during a frame.
    std::atomic<double> unscaled = 0;
    std::int64_t frame = 0;
    steady_clock::time_point started = steady_clock::now();
    std::atomic<bool> simulated = false;
    std::atomic<system_clock::time_point> simulatedStart;
};

Clocks& State() {
    return Service<Clocks>();
}

system_clock::duration SimulatedSpan() {
    return round<system_clock::duration>(duration<double>(State().unscaled));
}

}  // namespace

float Time::Delta(TimeMode mode) {
    return mode == TimeMode::Scaled ? State().scaledDelta : State().unscaledDelta;
}

double Time::Now(TimeMode mode) {
    return mode == TimeMode::Scaled ? State().scaled : State().unscaled.load();
}

std::int64_t Time::FrameCount() {
    return State().frame;
}

float Time::Scale() {
    return State().scale;
}

void Time::SetScale(float scale) {
    State().scale = std::max(scale, 0.0f);
}

double Time::RealSinceStart() {
    return IsSimulated() ? State().unscaled.load() : duration<double>(steady_clock::now() - State().started).count();
}

system_clock::time_point Time::UtcNow() {
    return IsSimulated() ? State().simulatedStart.load() + SimulatedSpan() : system_clock::now();
}

void Time::Advance(float seconds) {
    Clocks& clocks = State();
    ++clocks.frame;
    clocks.unscaledDelta = seconds;
    clocks.scaledDelta = seconds * clocks.scale;
    // A separate load and store, not one atomic addition, so only one thread may advance the
    // clocks.
    clocks.unscaled = clocks.unscaled + seconds;
    clocks.scaled += clocks.scaledDelta;
}

void Time::Simulate(system_clock::time_point utc) {
    // Takes off the time already run: after 5 seconds, a `utc` of 12:00:00 stores 11:59:55, and
    // UtcNow adds the 5 back.
    State().simulatedStart = utc - SimulatedSpan();
    // Set last, so that a thread that sees the flag also finds the start time.
    State().simulated = true;
}

bool Time::IsSimulated() {
    return State().simulated;
}

}  // namespace engine
