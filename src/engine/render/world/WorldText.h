#pragma once

#include <string>

#include "engine/render/text/TextLayout.h"
#include "engine/render/world/Drawable.h"

namespace engine {

// A text that stands in the world, aligned on the object's origin. `color` tints the letters and fades the outline.
class WorldText : public Drawable {
public:
    WorldText() = default;
    // With the usual outline. The size is in pixels, as for pictures.
    WorldText(std::string text, float size, int order);

    std::string text;
    TextStyle style;
    float wrapWidth = 0;

    void Draw(Painter& painter, const View& view) override;

private:
    TextLayout layout;
    std::string laidOutText;
    float laidOutWidth = 0;
};

}  // namespace engine
