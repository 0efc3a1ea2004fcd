#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include <memory>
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
    // Where to head in a straight line.
    Corner NextCorner();
    std::vector<Vec2> AllCorners() const;

    // Cuts a bend that a push or the search left in the way.
    void Straighten();

    // Moves towards `point`, sliding along walls; returns where that ends.
    Vec2 MoveTo(Vec2 point);

private:
    std::shared_ptr<const NavMesh> mesh;
    dtPathCorridor corridor;
};

}  // namespace engine
