// The markup of a text drawn: the first byte says whether its style reads tags, and the rest is the text. Each
// letter read is a character of Unicode, and has a size and a colour that a tag or the style gave it.
#include <cmath>

#include "Shared.h"
#include "engine/render/text/Markup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const engine::TextStyle style{.size = 40, .color = {1, 1, 1, 0.5f}, .rich = (data[0] & 1) != 0};
    const auto letters = engine::ReadMarkup(text, style);
    if (letters.size() > text.size()) __builtin_trap();
    for (const engine::TextLayout::Letter& letter : letters) {
        if (letter.code > 0x10FFFF || (letter.code >= 0xD800 && letter.code <= 0xDFFF)) __builtin_trap();
        if (!std::isfinite(letter.size) || letter.size < 0) __builtin_trap();
        for (const float channel : {letter.color.r, letter.color.g, letter.color.b, letter.color.a}) {
            if (!(channel >= 0 && channel <= 1)) __builtin_trap();
        }
        if (letter.color.a > style.color.a) __builtin_trap();
    }
    return 0;
}
