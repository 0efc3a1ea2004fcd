#include "battle/feedback/Bars.h"

#include "engine/render/world/SpriteRenderer.h"

namespace game {
namespace {

constexpr float FrameThickness = 5 * UnitsPerPixel;

SpriteRenderer& AddStrip(Builder object, const char* picture, int order, float width) {
    auto& strip = object.Add<SpriteRenderer>(picture, order);
    strip.ignoresGroup = true;
    strip.SetSize({width, strip.Size().y});
    return strip;
}

}  // namespace

Progress& AddBar(Builder root, float width, Color color) {
    auto& bar = root.Add<Progress>();
    bar.MaxValue = width;
    AddStrip(root.Child("Frame"), "Assets/Asset/ComnRes/Feedback/bar_frame.png", FeedbackOrder,
             width + 2 * FrameThickness);
    bar.valueRender = AddStrip(root.Child("Value").At(-width / 2, 0), "Assets/Asset/ComnRes/Feedback/bar_value.png",
                               FeedbackOrder + 1, width);
    bar.valueRender->color = color;
    return bar;
}

}  // namespace game
