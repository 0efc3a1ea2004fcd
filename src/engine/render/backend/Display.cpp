/*
 * Picks SDL's video drivers from environment variables, an explicit choice first, and judges a
 * driver list by whether x11 or wayland occurs in it.
 */
#include "engine/render/backend/Display.h"

#include <SDL.h>

#include <string_view>

namespace engine {
namespace {

// A variable set to nothing counts as unset.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

}  // namespace

const char* DisplayDrivers() {
    if (IsSet("SDL_VIDEODRIVER")) return SDL_getenv("SDL_VIDEODRIVER");
    if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
    if (IsSet("DISPLAY")) return "x11";
    return nullptr;
}

bool DrivesADisplay(const char* drivers) {
    if (!drivers) return false;
    const std::string_view names(drivers);
    return names.find("x11") != names.npos || names.find("wayland") != names.npos;
}

}  // namespace engine
