/*
 * Builds a health bar from two sprites, a frame and a value strip above it, and hands the strip to
 * a Progress, which later changes only its width.
 */
#include "battle/feedback/Bars.h"

#include "engine/render/world/SpriteRenderer.h"

namespace game {
namespace {

constexpr float FrameThickness = 5 * UnitsPerPixel;

const engine::PictureAsk BarFrame{"Assets/Asset/ComnRes/Feedback/bar_frame.png", "a health bar shows as its frame"};
const engine::PictureAsk BarValue{"Assets/Asset/ComnRes/Feedback/bar_value.png",
                                  "a health bar fills to show what is left"};

SpriteRenderer& AddStrip(Builder object, const engine::PictureAsk& picture, int order, float width) {
    auto& strip = object.Add<SpriteRenderer>(picture, order);
    strip.ignoresGroup = true;
    // Only the width is set; the height stays that of the picture.
    strip.SetSize({width, strip.Size().y});
    return strip;
}

}  // namespace

Progress& AddBar(Builder root, float width, Color color) {
    auto& bar = root.Add<Progress>();
    // Progress scales its fractions by this, so it must equal the strip's full width.
    bar.MaxValue = width;
    AddStrip(root.Child("Frame"), BarFrame, FeedbackOrder, width + 2 * FrameThickness);
    // A bar 0.4 wide puts this child at x -0.2, the inner left edge of the frame.
    bar.valueRender = AddStrip(root.Child("Value").At(-width / 2, 0), BarValue, FeedbackOrder + 1, width);
    bar.valueRender->color = color;
    return bar;
}

}  // namespace game
