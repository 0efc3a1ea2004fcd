#pragma once

#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMesh;

// The widest and tallest spread of obstacles that a scan takes, in world units; past it the scan throws. The cost of a
// scan grows with the square of the spread: at this one it takes a fraction of a second.
inline constexpr float NavigableSpan = 90;

// The ground that path followers walk on: that of the graph scanned last, for as long as it lives. Without one they
// walk in straight lines.
class PathGraph : public Component {
public:
    LayerMask obstacles = MaskOf(layers::Obstacle);

    // Takes a snapshot of the solid colliders on those layers. Followers under way search again. Throws, keeping the
    // graph it had, when they spread wider than NavigableSpan.
    void Scan();
    // The corners of the way from one point to the reachable point nearest the other, both ends included.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

    const std::shared_ptr<const NavMesh>& Mesh() const { return mesh; }

private:
    std::shared_ptr<const NavMesh> mesh;
};

}  // namespace engine
