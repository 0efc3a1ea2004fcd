#pragma once

#include <optional>

#include "engine/render/Mesh.h"
#include "engine/render/PictureAsk.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/Drawable.h"

namespace engine {

// A picture in the world, with its pivot at the object's origin.
class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() = default;
    // A picture that the code asks for.
    explicit SpriteRenderer(const Asked<PictureAsk>& picture, int order = 0);
    // A picture that a template names, or that content names, whose own check resolves it.
    explicit SpriteRenderer(Asset<Sprite> sprite, int order = 0);

    Asset<Sprite> sprite;
    bool grey = false;
    bool additive = false;
    bool flipX = false;
    // At another size than its own the picture repeats, instead of stretching between its borders.
    bool tiled = false;
    // Below 1, only that share of the picture shows.
    float fill = 1;
    FillFrom fillFrom = FillFrom::Left;

    // In the object's units: the sprite's own size until another is set.
    Vec2 Size() const;
    void SetSize(Vec2 units) { size = units; }
    // The upright rectangle that it covers in the world.
    Box Bounds() const;

    bool MayShowIn(const Box& area) const override { return sprite && area.Overlaps(Bounds()); }
    void Draw(Painter& painter, const View& view) override;

private:
    Box LocalArea() const;
    Affine ToWorld() const;

    std::optional<Vec2> size;
};

}  // namespace engine
