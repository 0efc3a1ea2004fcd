#include "engine/render/MessageBox.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/backend/Display.h"

namespace engine {
namespace {

// Wide enough for a path, narrow enough for a small screen in the box's font.
constexpr std::size_t LongestLine = 80;

std::string BrokenAtSpaces(const std::string& text) {
    std::string lines;
    std::size_t lineLength = 0;
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::size_t word = end - at;
        if (at > 0) {
            const bool fits = lineLength + 1 + word <= LongestLine;
            lines += fits ? ' ' : '\n';
            lineLength = fits ? lineLength + 1 : 0;
        }
        lines.append(text, at, word);
        lineLength += word;
        at = end + 1;
    }
    return lines;
}

}  // namespace

bool ShowMessageBox(const std::string& title, const std::string& text) {
    if (!DrivesADisplay(DisplayDrivers())) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), BrokenAtSpaces(text).c_str(), nullptr) == 0;
}

}  // namespace engine
