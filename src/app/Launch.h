#pragma once

#include <string>

namespace game {

// Each puts one of the two scenes on a fresh engine; it comes up in the frames that follow.
void LaunchGame();
void LaunchEditor(const std::string& map);

}  // namespace game
