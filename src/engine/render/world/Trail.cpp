/*
 * Records where the object has been and draws a ribbon through those points. The late update drops
 * expired points from the back and adds the current position at the front. Points are in world
 * space, so Draw leaves out the object's transform, and disabling clears them so that no ribbon
 * spans the gap to a new place.
 */
#include "engine/render/world/Trail.h"

#include "engine/base/Time.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr float ShortestStep = 0.02f;
// The ribbon is three strips side by side, of which a plain one fades out the outer two.
constexpr float StripEdges[] = {0, 0.3f, 0.7f, 1};

}  // namespace

void Trail::OnDisable() {
    Drawable::OnDisable();
    Clear();
}

void Trail::OnLateUpdate() {
    const double now = Time::Now();
    while (!points.empty() && now - points.back().time > lifetime) points.pop_back();
    // An object at rest adds no points, so its ribbon runs out as the old ones expire.
    if (points.empty() || Distance(points.front().position, Position()) >= ShortestStep)
        points.push_front({Position(), now});
}

void Trail::Draw(Painter& painter, const View& view) {
    // Relies on the two points that MayShowIn demands: with none, this unsigned subtraction would
    // wrap round.
    const std::size_t last = points.size() - 1;
    auto vertexAt = [&](std::size_t i, float across) {
        const float along = float(i) / last;
        // Runs from the next older point to the next newer one, which smooths corners; at either
        // end the point itself stands in for the missing neighbour.
        const Vec2 ahead = Normalized(points[i == 0 ? 0 : i - 1].position - points[std::min(i + 1, last)].position);
        const Vec2 offset = Vec2(-ahead.y, ahead.x) * (across - 0.5f) * Lerp(headWidth, tailWidth, along);
        const Color shade = gradient.Evaluate(along);
        const bool fadedOut = !sprite && (across == 0 || across == 1);
        return Vertex{points[i].position + offset, {1 - along, across}, fadedOut ? shade.WithAlpha(0) : shade};
    };
    Mesh mesh;
    for (std::size_t i = 0; i < last; ++i) {
        for (std::size_t strip = 0; strip + 1 < std::size(StripEdges); ++strip) {
            const float low = StripEdges[strip], high = StripEdges[strip + 1];
            mesh.quads.push_back({vertexAt(i + 1, low), vertexAt(i + 1, high), vertexAt(i, high), vertexAt(i, low)});
        }
    }
    painter.Draw(sprite.get(), mesh, view.worldToCanvas, {color, false, additive});
}

}  // namespace engine
