/*
 * Walks one object along its route, in steps that the crowd calls in a fixed order: `UpdateRoute`
 * searches when it must, `Aim` sets the wish, and `Walk` moves by a velocity that avoidance may
 * have changed since. `leftAt` remembers where the last step ended, so that a position set from
 * elsewhere is noticed and drops the route.
 */
#include "engine/navigation/PathFollower.h"

#include "engine/base/Service.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/DestinationSetter.h"
#include "engine/navigation/Route.h"

namespace engine {
namespace {

// A destination that drifts is searched for this often; one that jumps, at once.
constexpr float SearchSeconds = 0.25f;
constexpr float Jump = 1;
constexpr float SamePlace = 1e-3f;

}  // namespace

// Defined here because the header only declares `Route`, which the owning pointer must be able to
// destroy.
PathFollower::PathFollower() = default;
PathFollower::~PathFollower() = default;

void PathFollower::OnEnable() {
    Service<Crowd>().Join(*this);
}

void PathFollower::OnDisable() {
    route.reset();
    wish = swerve = velocity = {0, 0};
    reachedEnd = false;
}

void PathFollower::UpdateRoute(const std::shared_ptr<const NavMesh>& mesh, float seconds) {
    if (!setter) setter = Object().Get<DestinationSetter>();
    if (setter && setter->target && setter->IsEnabled()) destination = setter->target->Position();
    secondsSinceSearch += seconds;
    // This happens even when `canSearch` is off; over a mesh the follower then stands until a
    // search is asked for.
    if (route && (route->Mesh() != mesh.get() || Distance(Position(), leftAt) > SamePlace)) route.reset();
    if (!mesh || !destination) return;

    const float drift = Distance(*destination, routedTo);
    const bool stale = !route || drift > Jump || (drift > SamePlace && secondsSinceSearch >= SearchSeconds);
    // A destination that moved 0.3 waits for the quarter second, one that moved 1.2 does not. A
    // requested search is used up only here, so it survives frames without a mesh or destination.
    if (!std::exchange(searchWanted, false) && !(stale && canSearch)) return;
    leftAt = Position();
    routedTo = *destination;
    route = std::make_unique<Route>(mesh, leftAt, routedTo);
    secondsSinceSearch = 0;
}

void PathFollower::Aim(float seconds) {
    const Vec2 position = Position();
    Route::Corner next{*destination, true};
    if (route) {
        // Put down too near a wall, it first steps back on to the ground.
        const bool onGround = Distance(position, route->Position()) <= SamePlace;
        next = onGround ? route->NextCorner() : Route::Corner{route->Position(), false};
    }
    const float distance = Distance(position, next.point);
    reachedEnd = next.isEnd && distance <= endReachedDistance;
    // Near the corner the speed drops so as not to overshoot: 0.01 left in a frame of 0.02 seconds
    // gives 0.5.
    wish = reachedEnd ? Vec2(0) : Normalized(next.point - position) * std::min(maxSpeed, distance / seconds);
}

void PathFollower::Walk(float seconds) {
    const Vec2 from = Position();
    Vec2 to = from + velocity * seconds;
    if (route) {
        const bool onGround = Distance(from, route->Position()) <= SamePlace;
        // Off the ground it follows the wish alone, so that no push keeps it from getting back.
        to = onGround ? route->MoveTo(to) : from + wish * seconds;
    }
    Object().SetPosition(to);
    // Without this the next `UpdateRoute` would take the step for a move from elsewhere and search
    // again.
    leftAt = to;
}

}  // namespace engine
