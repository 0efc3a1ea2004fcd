/*
 * Draws a text in the world and lays it out again only when the text, wrap width or shown style
 * has changed.
 */
#include "engine/render/world/WorldText.h"

#include "engine/render/Painter.h"

namespace engine {

WorldText::WorldText(std::string text, float size, int sortingOrder)
    : text(std::move(text)), style{.size = size, .outline = size / 10} {
    order = sortingOrder;
}

void WorldText::Draw(Painter& painter, const View& view) {
    TextStyle shown = style;
    // Alpha stays out of the laid-out style and goes to the painter below, so fading needs no new
    // layout.
    shown.color = style.color * color.WithAlpha(1);
    if (text != laidOutText || wrapWidth != laidOutWidth || shown != layout.Style()) {
        layout = TextLayout(text, shown, wrapWidth);
        laidOutText = text;
        laidOutWidth = wrapWidth;
    }
    painter.Draw(layout, {}, PixelsToCanvas(view), {colors::White.WithAlpha(color.a)});
}

}  // namespace engine
