/*
 * Answers ray and rectangle queries about colliders. A ray query has PhysicsWorld bring the bodies
 * to their objects, gathers hits in a RayCollector and sorts them by distance; CastRay takes the
 * first of them. SolidBoxes does without Box2D and asks the colliders themselves.
 */
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include "engine/base/Service.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::Physics {
namespace {

constexpr float ShortestRay = 1e-4f;

bool IsOn(const Collider& collider, LayerMask mask) {
    return (MaskOf(collider.Object().layer) & mask) != 0;
}

struct RayCollector : b2RayCastCallback, b2QueryCallback {
    RayCollector(Vec2 from, LayerMask mask) : from(from), mask(mask) {}

    bool ReportFixture(b2Fixture* fixture) override {
        // The query goes by bounding boxes, so the exact shape still has to be tested.
        if (fixture->TestPoint({from.x, from.y})) Collect(*fixture, from);
        return true;
    }

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&, float) override {
        Collect(*fixture, {point.x, point.y});
        // Keeps the ray at its full length, so that farther fixtures are reported too. They come
        // in no fixed order.
        return 1;
    }

    void Collect(b2Fixture& fixture, Vec2 point) {
        Collider& collider = ColliderBody::Of(fixture).collider;
        if (!IsOn(collider, mask)) return;
        const RayHit hit{collider, point, Distance(from, point)};
        // A collider may have several fixtures, such as the two ends and the middle of a long
        // round shape. Its nearest hit stands for all of them.
        const auto known = std::ranges::find(hits, hit.collider, &RayHit::collider);
        if (known == hits.end()) {
            hits.push_back(hit);
        } else if (hit.distance < known->distance) {
            *known = hit;
        }
    }

    Vec2 from;
    LayerMask mask;
    std::vector<RayHit> hits;
};

}  // namespace

std::vector<RayHit> CastRayAll(Vec2 from, Vec2 direction, float length, LayerMask mask) {
    const b2World& world = Service<PhysicsWorld>().UpToDate();
    const Vec2 to = from + Normalized(direction) * length;
    const b2Vec2 start{from.x, from.y};
    RayCollector collector(from, mask);
    // Box2D's ray cast passes over a shape that it starts in, so a query at the start point finds
    // those.
    world.QueryAABB(&collector, {start, start});
    // Box2D asserts that a ray has some length. A shorter one still reports what its start lies
    // in.
    if (Distance(from, to) > ShortestRay) world.RayCast(&collector, start, {to.x, to.y});
    std::ranges::stable_sort(collector.hits, {}, &RayHit::distance);
    return std::move(collector.hits);
}

std::optional<RayHit> CastRay(Vec2 from, Vec2 direction, float length, LayerMask mask) {
    const std::vector<RayHit> hits = CastRayAll(from, direction, length, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Box> SolidBoxes(LayerMask mask) {
    std::vector<Box> boxes;
    for (const auto& body : Service<PhysicsWorld>().Bodies()) {
        if (!body || body->collider.IsTrigger() || !IsOn(body->collider, mask)) continue;
        std::ranges::copy(body->collider.WorldBoxes(), std::back_inserter(boxes));
    }
    return boxes;
}

}  // namespace engine::Physics
