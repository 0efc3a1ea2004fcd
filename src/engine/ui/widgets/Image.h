#pragma once

#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// A picture over its rectangle. One with a border is stretched in nine slices. Without a sprite it draws nothing,
// unless it is `solid`.
class Image final : public Graphic {
public:
    Asset<Sprite> sprite;
    bool solid = false;
    // Fits the picture into the rectangle instead of stretching it.
    bool keepAspect = false;
    // The share that is shown. A sliced picture filled from the left keeps its rounded end.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;
    // The pointer passes where the picture is less opaque than this.
    float alphaHitThreshold = 0;

    // Gives the rectangle the picture's own size.
    void SetNativeSize();
    bool HasHoleAt(Vec2 localPoint) const override;

private:
    void OnDraw(Painter& painter, const Paint& paint) override;
    Box Area() const;

    Mesh mesh;
};

}  // namespace engine
