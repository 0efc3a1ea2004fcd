#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

class DestinationSetter;
class NavMesh;
class Route;

// While enabled, walks its object round the walls to its destination, or as near as it can get. It searches again
// when the destination moves, the ground is scanned or the object is put elsewhere.
class PathFollower : public Component {
public:
    PathFollower();
    ~PathFollower() override;

    // A DestinationSetter on the same object sets this.
    std::optional<Vec2> destination;
    float maxSpeed = 1;
    // It stops this near to the end of its path.
    float endReachedDistance = 0.02f;
    bool canMove = true;
    bool canSearch = true;

    // Searches before its next step, whatever `canSearch` says.
    void SearchPath() { searchWanted = true; }
    bool ReachedEnd() const { return reachedEnd; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Crowd;

    // These three make a frame.
    void UpdateRoute(const std::shared_ptr<const NavMesh>& mesh, float seconds);
    void Aim(float seconds);
    void Walk(float seconds);

    Handle<DestinationSetter> setter;
    std::unique_ptr<Route> route;
    Vec2 routedTo{0, 0};
    Vec2 leftAt{0, 0};
    float secondsSinceSearch = 0;
    bool searchWanted = false;
    bool reachedEnd = false;
    bool listed = false;

    Vec2 wish{0, 0};    // The velocity it would have alone.
    Vec2 swerve{0, 0};  // What avoidance adds to that.
    Vec2 velocity{0, 0};
};

}  // namespace engine
