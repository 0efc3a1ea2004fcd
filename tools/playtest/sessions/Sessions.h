#pragma once

#include "engine/system/Settings.h"
#include "playtest/Driver.h"

// What playtest can do besides scripts. Each starts on a freshly launched game and returns its report.
namespace playtest {

// With `shots`, a picture goes into that folder every ten seconds.
Json PlayOneMatch(Driver& driver, int map, const std::string& player, const std::filesystem::path& shots);
Json PlayAtRandom(Driver& driver, float minutes, std::uint32_t seed);
Json Benchmark(Driver& driver, int soldiers);

// Starts up, and before the menu is filled makes the profile one past the guide, with the maps up to this one open.
void PrepareProfile(Driver& driver, int map);

}  // namespace playtest
