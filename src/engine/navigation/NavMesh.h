#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <memory>
#include <span>

#include "engine/base/Math.h"

namespace engine {

// Detour walks on the x-z plane.
using NavPoint = std::array<float, 3>;
inline NavPoint ToNav(Vec2 point) {
    return {point.x, 0, point.y};
}
inline Vec2 FromNav(const float* point) {
    return {point[0], point[2]};
}

// The ground round a set of obstacles, as polygons that paths are searched over. It never changes once built.
class NavMesh {
public:
    // How far the ground stays from every obstacle: a one-cell doorway keeps a lane of half a cell.
    static constexpr float Clearance = 0.22f;

    struct Spot {
        dtPolyRef polygon = 0;
        NavPoint point{};
    };

    // Throws when the obstacles span more ground than a mesh can hold.
    explicit NavMesh(std::span<const Box> obstacles);

    // The walkable point nearest to `point`.
    Spot Nearest(Vec2 point) const;

    dtNavMeshQuery* Query() const { return query.get(); }
    const dtQueryFilter* Filter() const { return &filter; }

private:
    std::unique_ptr<dtNavMesh, decltype(&dtFreeNavMesh)> mesh;
    std::unique_ptr<dtNavMeshQuery, decltype(&dtFreeNavMeshQuery)> query;
    dtQueryFilter filter;
};

}  // namespace engine
