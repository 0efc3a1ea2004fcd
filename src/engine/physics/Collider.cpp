/*
 * Holds a collider's shapes in its object's own space, decides which colliders meet and works out
 * boxes in the world. Changes to the shapes or rules go through `Changed`, which marks the physics
 * body as reshaped. While the collider is disabled it has no body, and the settings simply wait
 * until `OnEnable` gets one.
 */
#include "engine/physics/Collider.h"

#include <set>

#include "engine/base/Service.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

Box Joined(const Box& a, const Box& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

Collider& Collider::SetBox(Vec2 size, Vec2 center) {
    return SetShapes({{Box::Around(center, size)}});
}

Collider& Collider::SetCircle(float radius, Vec2 center) {
    return SetCapsule(Vec2(2 * radius), center);
}

Collider& Collider::SetCapsule(Vec2 size, Vec2 center) {
    return SetShapes({{Box::Around(center, size), true}});
}

// Joins the cells into few large rectangles: a straight wall then has no seams to catch on.
Collider& Collider::SetCells(std::span<const Vec2Int> cells, Vec2 cellSize, Vec2 origin) {
    // Ordered by row, then column, so the first cell is the leftmost of the lowest row. Duplicate
    // cells fall together.
    std::set<std::pair<int, int>> left;
    for (const Vec2Int& cell : cells) left.emplace(cell.y, cell.x);

    std::vector<Shape> rectangles;
    while (!left.empty()) {
        const auto [bottom, from] = *left.begin();
        int to = from, top = bottom;
        while (left.contains({bottom, to})) ++to;
        // Takes whole rows above the run while they are full; the first round takes the run
        // itself, so the outer loop always ends. Cells (0, 0), (1, 0), (2, 0) and (0, 1) give a 3
        // by 1 rectangle and a single cell, as row 1 holds only one of three.
        for (;; ++top) {
            const auto first = left.lower_bound({top, from}), last = left.lower_bound({top, to});
            if (std::distance(first, last) < to - from) break;
            left.erase(first, last);
        }
        rectangles.push_back({{origin + Vec2(from, bottom) * cellSize, origin + Vec2(to, top) * cellSize}});
    }
    return SetShapes(std::move(rectangles));
}

Collider& Collider::AsTrigger() {
    trigger = true;
    return Changed();
}

Collider& Collider::Touching(LayerMask layers) {
    touches = layers;
    return Changed();
}

void Collider::Ignore(Handle<Collider> other) {
    if (!other || std::ranges::count(ignored, other) > 0) return;
    // Handles whose collider is gone are swept out whenever a new one is added.
    std::erase_if(ignored, [](const auto& old) { return !old; });
    ignored.push_back(other);
    Changed();
}

// Both sides must accept, so an `Ignore` on either one is enough to part them. Colliders of the
// same object never meet.
bool Collider::Meets(const Collider& other) const {
    const auto accepts = [](const Collider& a, const Collider& b) {
        return (a.touches & MaskOf(b.Object().layer)) != 0 && std::count(a.ignored.begin(), a.ignored.end(), &b) == 0;
    };
    return &Object() != &other.Object() && accepts(*this, other) && accepts(other, *this);
}

std::vector<Box> Collider::WorldBoxes() const {
    const Affine& place = Object().ToWorld();
    std::vector<Box> boxes;
    for (const Shape& shape : shapes) {
        const Vec2 size = shape.box.Size();
        // Summing the absolute axes gives the upright rectangle round a turned one: 2 by 1 after a
        // quarter turn becomes 1 by 2.
        boxes.push_back(
            Box::Around(place.Point(shape.box.Center()), glm::abs(place.x) * size.x + glm::abs(place.y) * size.y));
    }
    return boxes;
}

Box Collider::Bounds() const {
    const std::vector<Box> boxes = WorldBoxes();
    // Starts from a real box, since an empty one at zero would stretch the bounds to the origin.
    // Without shapes the result is a point at the object.
    Box bounds = boxes.empty() ? Box{Position(), Position()} : boxes.front();
    for (const Box& box : boxes) bounds = Joined(bounds, box);
    return bounds;
}

void Collider::OnEnable() {
    body = Service<PhysicsWorld>().Add(*this);
}

// Only the body goes; shapes, layers and ignored colliders stay for the next time it is enabled.
void Collider::OnDisable() {
    body.reset();
}

Collider& Collider::SetShapes(std::vector<Shape> next) {
    shapes = std::move(next);
    return Changed();
}

Collider& Collider::Changed() {
    if (body) body->MarkReshaped();
    return *this;
}

}  // namespace engine
