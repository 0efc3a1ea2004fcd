#include "engine/navigation/Route.h"

namespace engine {
namespace {

constexpr int MaxPolygons = 512;
constexpr float StraightenRange = 8;

// The next bends of a corridor, the first being where the walker stands, which the funnel drops. The fewer are
// asked for, the sooner the funnel stops; it also drops a bend that the walker has all but reached, so that asking
// for two may leave none where three would leave one.
struct Corners {
    static constexpr int Capacity = 3;
    std::array<float, Capacity * 3> points;
    std::array<unsigned char, Capacity> flags;
    std::array<dtPolyRef, Capacity> polygons;
    int count;

    Corners(dtPathCorridor& corridor, const NavMesh& mesh, int wanted = Capacity)
        : count(corridor.findCorners(points.data(), flags.data(), polygons.data(), wanted, mesh.Query(),
                                     mesh.Filter())) {}
};

}  // namespace

Route::Route(std::shared_ptr<const NavMesh> ground, Vec2 from, Vec2 to) : mesh(std::move(ground)) {
    const NavMesh::Spot start = mesh->Nearest(from);
    NavMesh::Spot end = mesh->Nearest(to);
    corridor.init(MaxPolygons);
    corridor.reset(start.polygon, start.point.data());

    std::array<dtPolyRef, MaxPolygons - 1> polygons;
    int count = 0;
    mesh->Query()->findPath(start.polygon, end.polygon, start.point.data(), end.point.data(), mesh->Filter(),
                            polygons.data(), &count, polygons.size());
    if (count == 0) return;
    if (polygons[count - 1] != end.polygon) {
        mesh->Query()->closestPointOnPoly(polygons[count - 1], ToNav(to).data(), end.point.data(), nullptr);
    }
    corridor.setCorridor(end.point.data(), polygons.data(), count);
    Straighten();
}

Route::Corner Route::NextCorner() {
    Corners corners(corridor, *mesh, 2);
    if (corners.count == 0) corners = Corners(corridor, *mesh);
    if (corners.count == 0) return {End(), true};
    return {FromNav(corners.points.data()), (corners.flags[0] & DT_STRAIGHTPATH_END) != 0};
}

std::vector<Vec2> Route::AllCorners() const {
    std::vector<NavPoint> points(MaxPolygons);
    int count = 0;
    mesh->Query()->findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(),
                                    corridor.getPathCount(), points.front().data(), nullptr, nullptr, &count,
                                    MaxPolygons);
    std::vector<Vec2> corners;
    for (int i = 0; i < count; ++i) corners.push_back(FromNav(points[i].data()));
    return corners;
}

void Route::Straighten() {
    const Corners corners(corridor, *mesh);
    if (corners.count < 2) return;
    corridor.optimizePathVisibility(&corners.points[3], StraightenRange, mesh->Query(), mesh->Filter());
}

Vec2 Route::MoveTo(Vec2 point) {
    corridor.movePosition(ToNav(point).data(), mesh->Query(), mesh->Filter());
    return Position();
}

}  // namespace engine
