#pragma once

#include <string>
#include <string_view>

namespace game {

// A name for the frame and tick registries that no other call gives: the seconds since the start, `what`, and a
// serial number, since objects made together read the same clock.
std::string UniqueName(std::string_view what);

}  // namespace game
