#pragma once

namespace engine {

// The video drivers that show on the user's display, in SDL's hint form: the one SDL_VIDEODRIVER names, else X11
// (through XWayland too), else none. Left to itself, SDL would fall back to a driver that shows nothing, and the
// game would run unseen.
const char* DisplayDrivers();

// Whether those drivers put something before the user's eyes, as "dummy" and "offscreen" do not.
bool DrivesADisplay(const char* drivers);

}  // namespace engine
