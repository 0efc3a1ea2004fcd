/*
 * Keeps what is drawn in the world listed with the Stage for as long as it is enabled, and gives
 * derived classes a default visibility test and a transform from picture pixels to the canvas.
 */
#include "engine/render/world/Drawable.h"

#include "engine/base/Service.h"
#include "engine/render/Stage.h"
#include "engine/render/world/SortingGroup.h"

namespace engine {
namespace {

// No figure or label reaches further from its object than this.
constexpr float UsualReach = 5;

}  // namespace

Handle<SortingGroup> Drawable::Group() const {
    return ignoresGroup ? nullptr : Object().GetInParents<SortingGroup>();
}

bool Drawable::MayShowIn(const Box& area) const {
    // The box takes a full size, hence the doubling; a drawable that reaches further must override
    // this.
    return area.Overlaps(Box::Around(Position(), Vec2(2 * UsualReach)));
}

Affine Drawable::PixelsToCanvas(const View& view) const {
    return view.worldToCanvas * Object().ToWorld() * Affine{{UnitsPerPixel, 0}, {0, UnitsPerPixel}};
}

void Drawable::OnEnable() {
    Service<Stage>().Add(*this);
}

void Drawable::OnDisable() {
    Service<Stage>().Remove(*this);
}

}  // namespace engine
