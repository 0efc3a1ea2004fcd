/*
 * Ties one Box2D body to one collider. ReadObject carries the object's transform, shape and
 * velocity into the body before a step, and ReadStep fetches where the step took it. PlaceObject
 * then writes a blend of the last two step positions to the object. The member place holds the
 * transform last read or written, which tells a move made elsewhere from one made here.
 */
#include "engine/physics/ColliderBody.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

// Box2D aborts on a polygon without area.
constexpr float SmallestHalfSize = 0.01f;
constexpr float ScaleTolerance = 1e-3f;

b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

ColliderBody::ColliderBody(Collider& collider, std::shared_ptr<b2World> world, int serial)
    : collider(collider), serial(serial), world(std::move(world)) {}

ColliderBody::~ColliderBody() {
    if (body) world->DestroyBody(body);
}

ColliderBody& ColliderBody::Of(b2Fixture& fixture) {
    // Rebuild stores this pointer in the body, so a ColliderBody must keep its address for as long
    // as its body exists.
    return *reinterpret_cast<ColliderBody*>(fixture.GetBody()->GetUserData().pointer);
}

void ColliderBody::ReadObject() {
    const Affine& now = collider.Object().ToWorld();
    const bool turned = !body || now.x != place.x || now.y != place.y;
    if (turned) {
        // A negative determinant means a mirrored object. The mirror goes into the y scale because
        // the angle comes from the x axis: axes (-1, 0) and (0, 1) give an angle of pi and a scale
        // of (1, -1).
        const bool mirrored = now.x.x * now.y.y < now.x.y * now.y.x;
        const Vec2 nowScale{Length(now.x), mirrored ? -Length(now.y) : Length(now.y)};
        angle = std::atan2(now.x.y, now.x.x);
        if (Distance(nowScale, scale) > ScaleTolerance) {
            scale = nowScale;
            reshaped = true;
        }
    }
    if (turned || now.origin != place.origin) {
        place = now;
        // Both ends of the step move along, or PlaceObject would slide the object through the
        // jump.
        stepFrom = stepTo = place.origin;
        if (body) body->SetTransform(ToBox2D(stepTo), angle);
    }
    // Comes after the transform, as Rebuild uses scale, angle and stepTo. The flag starts out
    // true, so the first call creates the body that the next line needs.
    if (std::exchange(reshaped, false)) Rebuild();
    if (mover) body->SetLinearVelocity(ToBox2D(mover->velocity));
}

void ColliderBody::ReadStep() {
    if (mover) stepFrom = std::exchange(stepTo, Vec2(body->GetPosition().x, body->GetPosition().y));
}

void ColliderBody::PlaceObject(float share) {
    // An object moved since the last read or write is left alone, and the next ReadObject takes
    // its new place over.
    if (!mover || collider.Position() != place.origin) return;
    collider.Object().SetPosition(Lerp(stepFrom, stepTo, share));
    // Without this, ReadObject would take the blended position for a move and pull the body back
    // to it.
    place.origin = collider.Position();
}

void ColliderBody::Rebuild() {
    if (body) world->DestroyBody(body);
    const Handle<Body> own = collider.Object().Get<Body>();
    const bool solid = own && own->kind == Body::Kind::Solid && !collider.IsTrigger();
    const bool moves = own || collider.IsTrigger();
    mover = solid ? own : nullptr;

    // Box2D looks for contacts only round dynamic bodies, so what code moves is a dynamic sensor.
    b2BodyDef definition;
    definition.type = moves ? b2_dynamicBody : b2_staticBody;
    definition.position = ToBox2D(stepTo);
    definition.angle = angle;
    definition.fixedRotation = true;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body = world->CreateBody(&definition);
    for (const Collider::Shape& shape : collider.Shapes()) AddShape(shape, moves && !solid);
}

void ColliderBody::AddShape(const Collider::Shape& shape, bool sensor) {
    const auto attach = [&](const b2Shape& part) {
        b2FixtureDef definition;
        definition.shape = &part;
        definition.isSensor = sensor;
        definition.friction = 0;
        definition.density = sensor ? 0 : 1;  // Nothing stops a body without mass.
        body->CreateFixture(&definition);
    };
    const Vec2 center = shape.box.Center() * scale;
    // The scale may be negative, a half size may not.
    const Vec2 half = glm::max(glm::abs(shape.box.Size() * scale) / 2.f, Vec2(SmallestHalfSize));
    const auto attachBox = [&](Vec2 halfSize) {
        b2PolygonShape box;
        box.SetAsBox(halfSize.x, halfSize.y, ToBox2D(center), 0);
        attach(box);
    };
    if (!shape.round) return attachBox(half);

    b2CircleShape end;
    end.m_radius = std::min(half.x, half.y);
    // At least one part of reach is 0. A half size of (2, 0.5) gives a radius of 0.5, circles at
    // 1.5 to either side and a box of half size (1.5, 0.425) between them; equal halves need just
    // one circle.
    const Vec2 reach = half - end.m_radius;
    end.m_p = ToBox2D(center + reach);
    attach(end);
    if (Length(reach) < SmallestHalfSize) return;
    end.m_p = ToBox2D(center - reach);
    attach(end);
    // A little slimmer than the ends, so that its corners never catch on a wall.
    const float waist = end.m_radius * 0.85f;
    attachBox(reach.x > reach.y ? Vec2(reach.x, waist) : Vec2(waist, reach.y));
}

}  // namespace engine
