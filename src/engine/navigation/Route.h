#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/NavMesh.h"

namespace engine {

// One walker's way over a mesh. It bends when the walker is pushed aside, and keeps the walker off the walls.
class Route {
public:
    // Leads to the reachable point nearest to `to`.
    Route(std::shared_ptr<const NavMesh> mesh, Vec2 from, Vec2 to);

    const NavMesh* Mesh() const { return mesh.get(); }
    Vec2 Position() const { return FromNav(corridor.getPos()); }
    Vec2 End() const { return FromNav(corridor.getTarget()); }

    struct Corner {
        Vec2 point;
        bool isEnd;
    };
    // Where to head in a straight line. The funnel is costly, so the corner found last is kept while the walker is
    // on the same polygons and further from it than `keepBeyond`; pass infinity for a fresh one.
    Corner NextCorner(float keepBeyond = std::numeric_limits<float>::infinity());
    std::vector<Vec2> AllCorners() const;

    // Cuts a bend that a push or the search left in the way.
    void Straighten();

    // Moves towards `point`, sliding along walls; returns where that ends.
    Vec2 MoveTo(Vec2 point);

private:
    struct Found {
        Corner corner;
        dtPolyRef from;
        int polygons;
    };

    std::shared_ptr<const NavMesh> mesh;
    dtPathCorridor corridor;
    std::optional<Found> last;
};

}  // namespace engine
