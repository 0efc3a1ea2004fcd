#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;
struct RenderTexture;

// A texture over its rectangle, which may repeat and scroll.
class RawImage final : public Graphic {
public:
    Asset<Sprite> texture;
    // Shown in place of the texture, when set.
    std::shared_ptr<RenderTexture> liveTexture;
    // Repeats the texture at its own size instead of stretching it once over the rectangle.
    bool tiled = false;
    // In lengths of the texture, which wraps round. A growing x moves the picture to the left.
    Vec2 offset{0, 0};

private:
    void OnDraw(Painter& painter, const Paint& paint) override;
};

}  // namespace engine
