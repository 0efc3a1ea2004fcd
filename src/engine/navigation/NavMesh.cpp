/*
 * Turns obstacle boxes into a Detour mesh of the ground round them and finds the mesh point
 * nearest to a place. The boxes, grown by the clearance, are left out of a flat voxel field;
 * Recast traces the rest into polygons, and Detour packs these into a single tile. A step that
 * fails throws, so a mesh that was constructed is complete.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/PathGraph.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

constexpr float Voxel = 0.11f;  // A ninth of a map cell, so that walls fall on voxel borders.
constexpr float Margin = 4;     // Open ground kept round the outermost obstacles.
constexpr int MaxVoxelsAcross = 2048;
constexpr int MaxEdgeVoxels = 36;  // Long thin polygons mislead the search into detours.
constexpr int MergedRegionVoxels = 400;
constexpr float MaxOutlineError = 0.5f;
constexpr int HeadroomVoxels = 3;
constexpr int MaxSearchNodes = 4096;
constexpr unsigned short WalkableFlag = 1;
// Beyond this a coordinate is taken for a fault, before it comes near the integers' ends as a voxel.
constexpr float FarthestObstacle = 1e5f;

// The widest span with its margins and a voxel of rounding on each side is 98.22 units, and 2048
// voxels cover 225.28. A span that passes the check in units therefore passes the one in voxels.
static_assert(NavigableSpan + 2 * (Margin + Voxel) <= MaxVoxelsAcross * Voxel);

void Require(bool done) {
    if (!done) throw std::runtime_error("the obstacles do not make a navigation mesh");
}

// Ties a Recast object to its own release function, so that a throw between two stages frees what
// was allocated.
template <typename T>
auto Own(T* object, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

// The first voxel whose centre lies past `coordinate`.
int VoxelAt(float coordinate) {
    // 0.25 is 2.27 voxels and gives 2, whose centre is at 2.5; 0.3 is 2.73 and gives 3. Used for
    // both ends of a half-open range, it picks just the voxels whose centres lie between them.
    return static_cast<int>(std::lround(coordinate / Voxel));
}

// Needs at least one box, which the constructor checks before it calls `TracePolygons`.
void LayGround(rcContext& context, std::span<const Box> obstacles, rcHeightfield& field) {
    Vec2 low = obstacles.front().min, high = obstacles.front().max;
    for (const Box& box : obstacles) {
        for (const float coordinate : {box.min.x, box.min.y, box.max.x, box.max.y}) {
            // Comes before any rounding to integers. The comparison is false for NaN too, so that
            // also throws.
            Require(std::abs(coordinate) <= FarthestObstacle);
        }
        low = {std::min(low.x, box.min.x), std::min(low.y, box.min.y)};
        high = {std::max(high.x, box.max.x), std::max(high.y, box.max.y)};
    }
    Require(high.x - low.x <= NavigableSpan && high.y - low.y <= NavigableSpan);
    // Voxels are numbered from the world's origin, so their borders fall in the same places
    // wherever the obstacles begin.
    const int left = VoxelAt(low.x - Margin), bottom = VoxelAt(low.y - Margin);
    const int width = VoxelAt(high.x + Margin) - left, height = VoxelAt(high.y + Margin) - bottom;
    Require(width > 0 && height > 0 && width <= MaxVoxelsAcross && height <= MaxVoxelsAcross);

    // Clamped all the same: the fill writes inside the ground whatever rounding did at its edges.
    std::vector<char> blocked(static_cast<std::size_t>(width) * height);
    for (const Box& box : obstacles) {
        // A box from 1 to 2 grows to 0.78 and 2.22, which blocks voxels 7 to 19 as counted from
        // the origin; subtracting `left` makes them columns of this field.
        const int from = std::max(VoxelAt(box.min.x - NavMesh::Clearance) - left, 0);
        const int to = std::min(VoxelAt(box.max.x + NavMesh::Clearance) - left, width);
        const int lowRow = std::max(VoxelAt(box.min.y - NavMesh::Clearance) - bottom, 0);
        const int highRow = std::min(VoxelAt(box.max.y + NavMesh::Clearance) - bottom, height);
        for (int y = lowRow; y < highRow && from < to; ++y) {
            std::fill_n(blocked.begin() + y * width + from, to - from, true);
        }
    }

    // The field starts one voxel below zero, so that ground one voxel thick has its top at height
    // 0, where `ToNav` puts its points. The world's y runs along z.
    const NavPoint first{left * Voxel, -Voxel, bottom * Voxel};
    const NavPoint last{(left + width) * Voxel, 1, (bottom + height) * Voxel};
    Require(rcCreateHeightfield(&context, field, width, height, first.data(), last.data(), Voxel, Voxel));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Blocked voxels get no span at all, which leaves holes that the outlines then run
            // round.
            if (!blocked[y * width + x]) Require(rcAddSpan(&context, field, x, y, 0, 1, RC_WALKABLE_AREA, 1));
        }
    }
}

// Each stage reads what the one before it filled in, so the order is fixed. Only the polygons
// outlive the call.
auto TracePolygons(std::span<const Box> obstacles) {
    rcContext context(false);
    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    const auto ground = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
    auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    LayGround(context, obstacles, *field);
    Require(rcBuildCompactHeightfield(&context, HeadroomVoxels, 1, *field, *ground));
    Require(rcBuildDistanceField(&context, *ground));
    // The minimum area of 0 keeps even tiny patches of ground; small regions are merged into
    // neighbours where that is possible.
    Require(rcBuildRegions(&context, *ground, 0, 0, MergedRegionVoxels));
    Require(rcBuildContours(&context, *ground, MaxOutlineError, MaxEdgeVoxels, *outlines));
    Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    // Detour's filter passes only polygons with a flag it includes, so without this no path would
    // be found. The single area makes all ground cost the same.
    std::fill_n(polygons->flags, polygons->npolys, WalkableFlag);
    std::fill_n(polygons->areas, polygons->npolys, 0);
    return polygons;
}

}  // namespace

NavMesh::NavMesh(std::span<const Box> obstacles)
    : mesh(dtAllocNavMesh(), dtFreeNavMesh), query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    Require(!obstacles.empty());
    const auto polygons = TracePolygons(obstacles);

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyFlags = polygons->flags;
    params.polyAreas = polygons->areas;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    // These must match the voxel size of the field, since the vertices are stored as whole voxels.
    params.cs = params.ch = Voxel;
    params.walkableHeight = params.walkableClimb = 1;
    params.buildBvTree = true;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));
    // The flag hands `data` to the mesh, which frees it with the tile.
    Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
    // The query keeps a pointer to the mesh, so `mesh` is declared before it and destroyed after
    // it.
    Require(dtStatusSucceed(query->init(mesh.get(), MaxSearchNodes)));
}

NavMesh::Spot NavMesh::Nearest(Vec2 point) const {
    const NavPoint centre = ToNav(point);
    Spot spot;
    // Tries a small box first, as that is cheap. A hit 0.6 away in a corner of the smallest box
    // does not count, because a point 0.55 straight ahead would lie outside that box; the search
    // widens instead. If nothing is found at all, the polygon stays 0.
    for (const float reach : {0.5f, 4.f, 1e5f}) {
        const NavPoint extents{reach, 1, reach};
        query->findNearestPoly(centre.data(), extents.data(), &filter, &spot.polygon, spot.point.data());
        if (spot.polygon && Distance(FromNav(spot.point.data()), point) <= reach) break;
    }
    return spot;
}

}  // namespace engine
