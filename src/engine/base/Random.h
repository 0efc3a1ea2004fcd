#pragma once

#include <cstdint>

// The one seeded generator of everything that decides a match. Main thread only.
namespace engine::Random {

void Seed(std::uint32_t seed);
// From `min` up to but excluding `max`; `min` when the range is empty.
int Range(int min, int max);
// Both bounds included.
float Range(float min, float max);
// From 0 to 1.
float Value();

// For looks alone (sparks, shakes): a stream of its own, so that what is drawn never changes a match.
float Cosmetic(float min, float max);

}  // namespace engine::Random
