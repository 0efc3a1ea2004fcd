#pragma once

#include <string>

namespace engine {

// Shows `text` in a box with one button on the user's display, and returns once the user has closed it: for a run
// that ends before or without a window, whose player would otherwise never learn why. A long line is broken at
// spaces, as the box does not wrap. Returns false at once, and shows nothing, where there is no display to show it
// on or the video driver draws nowhere ("dummy", "offscreen").
bool ShowMessageBox(const std::string& title, const std::string& text);

}  // namespace engine
