#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/text/TextStyle.h"

namespace engine {

// A UTF-8 text broken into lines and measured, ready for a Painter. It needs no window. Keep it for as long as the
// text stays the same.
class TextLayout {
public:
    struct Letter {
        char32_t code;
        float size;
        Color color;
        float x = 0;  // From the start of its line.
    };
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
        float baseline = 0;  // Down from the top of the text.
    };

    TextLayout() = default;
    // With a `wrapWidth` above 0, lines break between words and between Chinese characters to stay within it.
    TextLayout(std::string_view text, const TextStyle& style, float wrapWidth = 0);

    // Shrinks the text as far as needed to fit into `room`.
    static TextLayout Fitted(std::string_view text, const TextStyle& style, Vec2 room, bool wrap);

    Vec2 Size() const { return size; }
    const TextStyle& Style() const { return style; }
    const std::vector<Line>& Lines() const { return lines; }
    // Where a line's baseline starts when the text is aligned within `area`.
    Vec2 Origin(const Line& line, Box area) const;

private:
    void Arrange(std::vector<Letter> letters, float scale, float wrapWidth);
    void AddLine(std::vector<Letter> letters);

    TextStyle style;
    std::vector<Line> lines;
    Vec2 size{0, 0};
};

}  // namespace engine
