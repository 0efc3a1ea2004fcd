#pragma once

#include <recastnavigation/DetourObstacleAvoidance.h>
#include <recastnavigation/DetourProximityGrid.h>

#include <span>

#include "engine/navigation/Avoidance.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/PathGraph.h"

namespace engine {

// Moves all path followers once a frame, in the order they were switched on, and keeps those that avoid each other
// apart. Avoidance is soft: a walker slows, swerves and is jostled, but never gives up its way, so no doorway can
// jam. Internal to this folder.
class Crowd : public Tracked {
public:
    Crowd();

    void Join(PathFollower& follower);
    void Join(Avoidance& avoidance);

    Handle<PathGraph> graph;

private:
    struct Member {
        Handle<Avoidance> avoidance;
        Handle<PathFollower> follower;
    };
    // A member as this frame began.
    struct Agent {
        Vec2 position, velocity, wish;
        float radius;
        LayerMask layer, avoids;
        PathFollower* walker;  // Null while it stands.
    };

    void Advance();
    void GatherAgents();
    void Avoid(int index, float seconds);
    Vec2 ChooseVelocity(const Agent& agent, std::span<const unsigned short> neighbours);
    bool Walks(const PathFollower& follower) const;

    std::vector<Handle<PathFollower>> followers;
    std::vector<Member> members;
    std::vector<Agent> agents;
    dtProximityGrid grid;
    dtObstacleAvoidanceQuery sampler;
    int frame = 0;
};

}  // namespace engine
