/*
 * Builds the mesh from solid colliders, offers it to the crowd and answers path queries.
 */
#include "engine/navigation/PathGraph.h"

#include "engine/base/Service.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/Route.h"
#include "engine/physics/Physics.h"

namespace engine {

void PathGraph::Scan() {
    const std::vector<Box> boxes = Physics::SolidBoxes(obstacles);
    // A throw while building leaves both the old mesh and the crowd's graph in place.
    mesh = boxes.empty() ? nullptr : std::make_shared<NavMesh>(boxes);
    Service<Crowd>().graph = this;
}

std::vector<Vec2> PathGraph::FindPath(Vec2 from, Vec2 to) const {
    return mesh ? Route(mesh, from, to).AllCorners() : std::vector{from, to};
}

}  // namespace engine
