#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

enum class TimeMode { Scaled, Unscaled };

inline constexpr float FrameSeconds = 1.0f / 60;
inline constexpr float FixedStepSeconds = 0.02f;

// The clocks. Scaled time stands still at time scale 0; unscaled time is the sum of the frames; real time is the
// machine's, or in a simulated run the sum of the frames too.
namespace Time {

// Length of the current frame.
float Delta(TimeMode mode = TimeMode::Scaled);
// Seconds from the start to the current frame.
double Now(TimeMode mode = TimeMode::Scaled);
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

// These two are safe from any thread.
double RealSinceStart();
std::chrono::system_clock::time_point UtcNow();

// For the engine and for tests: moves the clocks by one frame; makes real time follow the frames, from `utc` on.
void Advance(float seconds);
void Simulate(std::chrono::system_clock::time_point utc);
bool IsSimulated();

}  // namespace Time
}  // namespace engine
