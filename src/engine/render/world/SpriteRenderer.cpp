/*
 * Draws one sprite as a mesh laid out around its pivot in the object's units, and works out the
 * world rectangle that this covers for the visibility test.
 */
#include "engine/render/world/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace engine {

SpriteRenderer::SpriteRenderer(const Asked<PictureAsk>& picture, int sortingOrder)
    : SpriteRenderer(LoadPicture(picture), sortingOrder) {}

SpriteRenderer::SpriteRenderer(Asset<Sprite> picture, int sortingOrder) : sprite(std::move(picture)) {
    order = sortingOrder;
}

Vec2 SpriteRenderer::Size() const {
    return size.value_or(sprite ? sprite->size * UnitsPerPixel : Vec2(0));
}

Box SpriteRenderer::LocalArea() const {
    const Vec2 pivot = sprite ? sprite->pivot : Vec2(0.5f), whole = Size();
    // A pivot of (0.5, 0) and a size of (2, 4) give a box from (-1, 0) to (1, 4).
    return {-pivot * whole, (1.0f - pivot) * whole};
}

Affine SpriteRenderer::ToWorld() const {
    return Object().ToWorld() * Affine{{flipX ? -1 : 1, 0}, {0, 1}};
}

Box SpriteRenderer::Bounds() const {
    const Affine toWorld = ToWorld();
    const Box area = LocalArea();
    // Absolute axes give the upright box around a turned or mirrored one: a 2 by 2 square turned
    // by 45 degrees covers about 2.83 each way.
    return Box::Around(toWorld.Point(area.Center()),
                       glm::abs(toWorld.x) * area.Size().x + glm::abs(toWorld.y) * area.Size().y);
}

void SpriteRenderer::Draw(Painter& painter, const View& view) {
    Mesh mesh;
    // A partial fill wins over tiling and slicing.
    if (fill < 1) {
        mesh.AddFilled(LocalArea(), fillFrom, fill);
    } else if (tiled) {
        mesh.AddTiled(LocalArea(), sprite->size * UnitsPerPixel);
    } else if (size) {
        mesh.AddSliced(*sprite, LocalArea(), UnitsPerPixel);
    } else {
        mesh.Add(LocalArea());
    }
    painter.Draw(sprite.get(), mesh, view.worldToCanvas * ToWorld(), {color, grey, additive});
}

}  // namespace engine
