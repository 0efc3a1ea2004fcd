/*
 * Turns marked-up text into lines of placed letters. ReadMarkup yields the letters with their own
 * sizes; Arrange scales them, then has FillLine set their x and tell how many fit, and hands that
 * many to AddLine, which stacks the line under the earlier ones. AddLine reads the style and the
 * size reached so far, so the style is scaled first and lines are added from the top down. Fitted
 * repeats this at smaller and smaller scales.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <span>

#include "engine/base/Service.h"
#include "engine/render/text/Fonts.h"
#include "engine/render/text/Markup.h"

namespace engine {
namespace {

using Letter = TextLayout::Letter;

constexpr char32_t FirstIdeographic = 0x2e80;
constexpr std::u32string_view NeverStartALine = U"，。、！？：；）》”’…,.!?:;)%";
constexpr std::u32string_view NeverEndALine = U"（《“‘(";
constexpr float ShrinkStep = 0.95f;
constexpr float SmallestScale = 0.3f;

bool MayBreakBetween(char32_t before, char32_t after) {
    if (before == ' ') return true;
    // Tested before the ideograph rule, which would otherwise let a comma after a Chinese
    // character start a line.
    if (NeverStartALine.find(after) != NeverStartALine.npos || NeverEndALine.find(before) != NeverEndALine.npos)
        return false;
    return before >= FirstIdeographic || after >= FirstIdeographic;
}

// Places letters from the start of a line, and tells how many belong on it.
size_t FillLine(std::span<Letter> letters, float wrapWidth) {
    Fonts& fonts = Service<Fonts>();
    float pen = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        Letter& letter = letters[i];
        if (letter.code == '\n') return i;
        if (i > 0) {
            if (MayBreakBetween(letters[i - 1].code, letter.code)) lastBreak = i;
            pen += fonts.Kerning(letters[i - 1].code, letter.code) * letter.size;
        }
        letter.x = pen;
        pen += fonts.Advance(letter.code) * letter.size;
        // The test of i keeps at least one letter on a line however narrow it is, or Arrange would
        // not get on. A space may overrun, so that the break falls after it. Letters beyond the
        // returned count hold an x from this line until the next call places them anew.
        if (wrapWidth > 0 && pen > wrapWidth && i > 0 && letter.code != ' ') return lastBreak > 0 ? lastBreak : i;
    }
    return letters.size();
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, float wrapWidth) : style(style) {
    Arrange(ReadMarkup(text, style), 1, wrapWidth);
}

TextLayout TextLayout::Fitted(std::string_view text, const TextStyle& style, Vec2 room, bool wrap) {
    const std::vector<Letter> letters = ReadMarkup(text, style);
    // Each trial starts from the unscaled letters and style, so scales do not compound. They run
    // 1, 0.95, 0.9025 and on; the first below 0.3, about 0.292, is returned whether it fits or
    // not, which ends the loop.
    for (float scale = 1;; scale *= ShrinkStep) {
        TextLayout layout;
        layout.style = style;
        layout.Arrange(letters, scale, wrap ? room.x : 0);
        // The blank above the first line and below the last may stick out.
        float inkHeight = layout.size.y - layout.style.size * Fonts::Descent;
        if ((layout.size.x <= room.x && inkHeight <= room.y) || scale < SmallestScale) return layout;
    }
}

void TextLayout::Arrange(std::vector<Letter> letters, float scale, float wrapWidth) {
    style.size *= scale;
    style.outline *= scale;
    for (Letter& letter : letters) letter.size *= scale;
    for (std::span<Letter> rest = letters; !rest.empty();) {
        size_t count = FillLine(rest, wrapWidth);
        std::vector<Letter> line(rest.begin(), rest.begin() + count);
        bool lineFeed = count < rest.size() && rest[count].code == '\n';
        // Spaces at the end are dropped just from wrapped lines; before a line feed they stay and
        // count towards the width.
        bool wrapped = count < rest.size() && !lineFeed;
        while (wrapped && !line.empty() && line.back().code == ' ') line.pop_back();
        AddLine(std::move(line));
        // Steps over the line feed too, which ends a line and does not begin one: "a\n" gives one
        // line, "a\n\nb" three.
        rest = rest.subspan(count + lineFeed);
    }
}

void TextLayout::AddLine(std::vector<Letter> letters) {
    // An empty line has no letter to measure, so it is as tall as the style's size.
    float tallest = letters.empty() ? style.size : std::ranges::max(letters, {}, &Letter::size).size;
    float width =
        letters.empty() ? 0 : letters.back().x + Service<Fonts>().Advance(letters.back().code) * letters.back().size;
    float gap = lines.empty() ? 0 : (style.lineSpacing - 1) * tallest * (Fonts::Ascent + Fonts::Descent);
    // At size 40 the first baseline lies 38.4 down and the text ends at 48.8. With a line spacing
    // of 1.5, a gap of 24.4 comes before the next line.
    float baseline = size.y + gap + tallest * Fonts::Ascent;
    lines.push_back({std::move(letters), width, baseline});
    size = {std::max(size.x, width), baseline + tallest * Fonts::Descent};
}

Vec2 TextLayout::Origin(const Line& line, Box area) const {
    // Both enumerations count half steps from one edge to the other.
    float across = int(style.align) * 0.5f, down = int(style.anchor) * 0.5f;
    // Height is spared for the whole text, so its lines move together, but width for this line
    // alone: one 30 wide, centred in 100, starts 35 from the left.
    Vec2 spare = area.max - area.min - Vec2{line.width, size.y};
    return {area.min.x + spare.x * across, area.max.y - spare.y * down - line.baseline};
}

}  // namespace engine
