/*
 * Takes the listed followers through route, aim and walk in each navigation phase, and bends the
 * velocities of those that avoid each other in between. Each pass over the walkers ends before the
 * next begins: wishes first, then a snapshot of the members, then the steering, then the moves.
 * Steering knows the others only from that snapshot and writes only to its own walker, so nobody
 * reacts to a neighbour's half-finished frame. A member, its agent and its grid item share one
 * index.
 */
#include "engine/navigation/Crowd.h"

#include "engine/base/Frame.h"
#include "engine/base/Time.h"
#include "engine/navigation/Route.h"

namespace engine {
namespace {

// Agents enter the grid as points and take one pool entry each; any past this count would not be
// found by the others.
constexpr int MaxAgents = 4096;
constexpr float GridCell = 0.6f;
constexpr int MaxNearby = 48;
constexpr int MaxSteeredRound = 5;

// The costly choices are spread over frames, each walker taking its turn.
constexpr int SteerEveryFrames = 8;
constexpr int StraightenEveryFrames = 30;

// Keeps this share of its speed along its way, whoever is in it.
constexpr float LeastHeadway = 0.4f;
// Those who stand cannot give way, so walkers may squeeze closer to them.
constexpr float StandingSpacing = 0.7f;
// Per second: how fast an overlap is undone, and how fast the velocity follows the steering.
constexpr float PushRate = 12;
constexpr float SteerRate = 10;
// Walkers on the very same spot part in directions this far apart, so that no two share one.
constexpr float GoldenAngle = 137.5f;

// The sampler looks for collisions one second ahead. The grid size stays unset because only
// Detour's other sampling method reads it.
constexpr dtObstacleAvoidanceParams Sampling{.velBias = 0.5f,
                                             .weightDesVel = 2,
                                             .weightCurVel = 0.75f,
                                             .weightSide = 0.75f,
                                             .weightToi = 1.5f,
                                             .horizTime = 1,
                                             .adaptiveDivs = 5,
                                             .adaptiveRings = 2,
                                             .adaptiveDepth = 2};

Vec2 Limited(Vec2 v, float length) {
    return MoveTowards({0, 0}, v, length);
}

}  // namespace

// Only circles are ever added to the sampler, so its segment capacity is a bare minimum.
Crowd::Crowd() {
    grid.init(MaxAgents, GridCell);
    sampler.init(MaxSteeredRound, 1);
    Frame::On(Phase::Navigation, {this, &Crowd::Advance});
}

// The flag bars duplicates. A follower switched off and on again between two frames still has it
// set, and so keeps its old place in the order.
void Crowd::Join(PathFollower& follower) {
    if (!std::exchange(follower.listed, true)) followers.emplace_back(follower);
}

void Crowd::Join(Avoidance& avoidance) {
    if (!std::exchange(avoidance.listed, true)) members.push_back({avoidance});
}

// With a mesh in use, a follower without a route stands still; it goes straight only when there is
// no graph or no mesh.
bool Crowd::Walks(const PathFollower& follower) const {
    const bool knowsWay = follower.route || !graph || !graph->Mesh();
    return follower.IsActiveAndEnabled() && follower.canMove && follower.maxSpeed > 0 && follower.destination &&
           knowsWay;
}

void Crowd::Advance() {
    const float seconds = Time::Delta();
    // `Aim` and `Avoid` divide by the seconds, so a paused frame must end here.
    if (seconds <= 0) return;
    ++frame;
    // The test also clears `listed` on those it removes, without which `Join` would turn them away
    // when they are enabled again.
    std::erase_if(followers, [](const auto& follower) {
        return !follower || !(follower->listed = follower->IsActiveAndEnabled());
    });
    std::erase_if(members, [](const Member& member) {
        return !member.avoidance || !(member.avoidance->listed = member.avoidance->IsActiveAndEnabled());
    });

    const std::shared_ptr<const NavMesh> mesh = graph ? graph->Mesh() : nullptr;
    // Only walkers with a route advance the turn, and it starts one further each frame. With 60 of
    // them, two straighten per frame: in frame 1 those are the 29th and the 59th.
    int turn = frame;
    for (const auto& follower : followers) {
        follower->UpdateRoute(mesh, seconds);
        if (!Walks(*follower)) {
            // The wish has to go as well, since it is copied into the velocity further down.
            follower->wish = follower->velocity = {0, 0};
            continue;
        }
        if (follower->route && ++turn % StraightenEveryFrames == 0) follower->route->Straighten();
        follower->Aim(seconds);
    }

    // This must come before the next line: the snapshot needs last frame's velocities, which the
    // wishes then overwrite. Whoever has no neighbour to avoid simply keeps its wish.
    GatherAgents();
    for (const auto& follower : followers) follower->velocity = follower->wish;
    for (std::size_t i = 0; i < agents.size(); ++i) {
        if (agents[i].walker) Avoid(i, seconds);
    }
    for (const auto& follower : followers) {
        if (follower->velocity != Vec2(0)) follower->Walk(seconds);
    }
}

void Crowd::GatherAgents() {
    agents.clear();
    if (members.empty()) return;
    grid.clear();
    for (auto& [avoidance, follower] : members) {
        // Looked up again each frame until there is one, so a follower may be added after the
        // avoidance.
        if (!follower) follower = avoidance->Object().Get<PathFollower>();
        const Vec2 position = avoidance->Position();
        grid.addItem(agents.size(), position.x, position.y, position.x, position.y);
        // A member that does not walk still becomes an agent, so that walkers go round it.
        PathFollower* walker = follower && Walks(*follower) ? follower.Get() : nullptr;
        agents.push_back({position, walker ? walker->velocity : Vec2(0), walker ? walker->wish : Vec2(0),
                          avoidance->radius, avoidance->layer, avoidance->avoids, walker});
    }
}

void Crowd::Avoid(int index, float seconds) {
    const Agent& agent = agents[index];
    PathFollower& walker = *agent.walker;
    // The index staggers the costly choice: agent 3 steers in frames 5, 13 and 21. In between it
    // needs only overlaps, and two radii reach those with others no larger than itself.
    const bool steers = (frame + index) % SteerEveryFrames == 0;
    const float range = agent.radius * (steers ? 3 : 2);
    const Vec2 low = agent.position - range, high = agent.position + range;
    std::array<unsigned short, MaxNearby> nearby;
    const int found = grid.queryItems(low.x, low.y, high.x, high.y, nearby.data(), MaxNearby);

    int count = 0;
    Vec2 push{0, 0};
    for (const int otherIndex : std::span(nearby.data(), found)) {
        const Agent& other = agents[otherIndex];
        if (otherIndex == index || (agent.avoids & other.layer) == 0) continue;
        // `count` never runs ahead of the loop, so the kept indices overwrite only entries already
        // read.
        nearby[count++] = otherIndex;
        const Vec2 away = agent.position - other.position;
        const float spacing = (agent.radius + other.radius) * (other.walker ? 1 : StandingSpacing);
        if (glm::dot(away, away) >= spacing * spacing) continue;
        const float distance = Length(away);
        // Two walkers of radius 0.25 that are 0.4 apart overlap by 0.1 and are pushed by that
        // much. Against one who stands the spacing is 0.35, so there is no push.
        push += (distance > 1e-4f ? away / distance : Rotated({1, 0}, GoldenAngle * index)) * (spacing - distance);
    }

    // A walker at its end has no wish: it drops its swerve but can still be pushed aside.
    if (count == 0 || agent.wish == Vec2(0)) {
        walker.swerve = {0, 0};
    } else if (steers) {
        const auto distanceTo = [&](int other) { return Distance(agent.position, agents[other].position); };
        const std::span neighbours(nearby.data(), count);
        const auto nearest = neighbours.first(std::min(count, MaxSteeredRound));
        std::ranges::partial_sort(neighbours, nearest.end(), {}, distanceTo);
        // Kept as a difference from the wish, so that it still applies in the frames until the
        // next choice, while the wish itself turns.
        walker.swerve = ChooseVelocity(agent, nearest) - agent.wish;
    }
    if (count == 0) return;

    const Vec2 heading = Normalized(agent.wish);
    Vec2 steered = agent.wish + walker.swerve;
    // Raises only the part along the way: with a wish of 1 and 0.1 left of it, 0.3 is added and
    // the sideways part stays. The push comes afterwards and may still drive the walker back.
    steered += heading * std::max(LeastHeadway * Length(agent.wish) - glm::dot(steered, heading), 0.f);
    // Frames longer than 1/24 second lower the rate, so that each of two walkers undoes at most
    // half of their overlap and they do not bounce. At 0.1 seconds the rate is 5, and an overlap
    // of 0.1 gives a step of 0.05.
    const Vec2 wanted = Limited(steered + push * std::min(PushRate, 0.5f / seconds), walker.maxSpeed);
    // Starts from last frame's velocity: at 60 frames a second it covers a sixth of the
    // difference, and from 0.1 seconds on all of it.
    walker.velocity = Lerp(agent.velocity, wanted, Clamp01(SteerRate * seconds));
}

Vec2 Crowd::ChooseVelocity(const Agent& agent, std::span<const unsigned short> neighbours) {
    // The sampler is shared by all walkers, so the circles of the previous one must go first.
    sampler.reset();
    for (const int index : neighbours) {
        const Agent& other = agents[index];
        sampler.addCircle(ToNav(other.position).data(), other.radius, ToNav(other.velocity).data(),
                          ToNav(other.wish).data());
    }
    NavPoint chosen;
    sampler.sampleVelocityAdaptive(ToNav(agent.position).data(), agent.radius, agent.walker->maxSpeed,
                                   ToNav(agent.velocity).data(), ToNav(agent.wish).data(), chosen.data(), &Sampling);
    return FromNav(chosen.data());
}

}  // namespace engine
