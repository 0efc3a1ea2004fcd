#include "engine/render/MessageBox.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/render/backend/Display.h"

namespace engine {
namespace {

// Wide enough for a path, narrow enough for a small screen in the box's font.
constexpr std::size_t LongestLine = 80;

bool StartsACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

// Breaks at spaces, and a word too long for a line wherever a character starts.
std::string Broken(std::string_view text) {
    std::string lines;
    std::size_t lineLength = 0;
    bool afterSpace = false;
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = std::min(text.find(' ', at), text.size());
        const bool wholeWord = end - at <= LongestLine;
        if (!wholeWord) {
            end = at + LongestLine;
            while (end > at + 1 && !StartsACharacter(text[end])) --end;
        }
        const std::size_t length = end - at;
        if (at > 0) {
            const bool fits = afterSpace && lineLength + 1 + length <= LongestLine;
            lines += fits ? ' ' : '\n';
            lineLength = fits ? lineLength + 1 : 0;
        }
        lines += text.substr(at, length);
        lineLength += length;
        afterSpace = wholeWord;
        at = wholeWord ? end + 1 : end;
    }
    return lines;
}

}  // namespace

bool ShowMessageBox(const std::string& title, const std::string& text) {
    if (!DrivesADisplay(DisplayDrivers())) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Broken(text).c_str(), nullptr) == 0;
}

}  // namespace engine
