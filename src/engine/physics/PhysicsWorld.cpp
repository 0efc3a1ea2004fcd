/*
 * Runs the shared Box2D world from three frame phases. Step reads all objects, advances the world
 * and reads the bodies back; DeliverContacts compares the touching pairs with those of the round
 * before and calls the listeners; PlaceObjects moves the objects between the last two steps. The
 * bodies belong to whoever called Add, so the list here holds handles that can turn null.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "engine/base/Frame.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr int VelocityIterations = 4;
constexpr int PositionIterations = 3;

struct ColliderFilter : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return ColliderBody::Of(*a).collider.Meets(ColliderBody::Of(*b).collider);
    }
};

}  // namespace

PhysicsWorld::PhysicsWorld()
    : filter(std::make_unique<ColliderFilter>()), world(std::make_shared<b2World>(b2Vec2(0, 0))) {
    world->SetContactFilter(filter.get());
    world->SetAllowSleeping(false);
    // Nothing solid covers more than a fraction of a wall in one step.
    world->SetContinuousPhysics(false);
    Frame::On(Phase::Physics, {this, &PhysicsWorld::Step});
    Frame::On(Phase::Contacts, {this, &PhysicsWorld::DeliverContacts});
    Frame::On(Phase::Completions, {this, &PhysicsWorld::PlaceObjects});
}

PhysicsWorld::~PhysicsWorld() = default;

std::unique_ptr<ColliderBody> PhysicsWorld::Add(Collider& collider) {
    // Serials only rise, so a collider that is switched on again can't be mistaken for its former
    // self in touches.
    auto body = std::make_unique<ColliderBody>(collider, world, ++lastSerial);
    bodies.emplace_back(*body);
    return body;
}

b2World& PhysicsWorld::UpToDate() {
    // With the dead handles gone, the loop below and the one in Step need no null test.
    std::erase_if(bodies, [](const auto& body) { return !body; });
    for (const auto& body : bodies) body->ReadObject();
    return *world;
}

void PhysicsWorld::Step() {
    UpToDate().Step(FixedStepSeconds, VelocityIterations, PositionIterations);
    for (const auto& body : bodies) body->ReadStep();
    secondsAhead += FixedStepSeconds;
}

void PhysicsWorld::PlaceObjects() {
    // Counted in steps: from -0.5, a step leads to 0.5 and a frame of 0.75 to -0.25, so objects
    // show a quarter of the last step. The clamp keeps that share between 0 and 1, so nothing is
    // shown beyond its last step.
    secondsAhead = std::clamp(secondsAhead - Time::Delta(), -FixedStepSeconds, 0.f);
    for (const auto& body : bodies) {
        if (body) body->PlaceObject(-secondsAhead / FixedStepSeconds);
    }
}

std::vector<PhysicsWorld::Touch> PhysicsWorld::FindTouches() const {
    std::vector<Touch> found;
    for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists pairs of which only the bounding boxes overlap.
        if (!contact->IsTouching()) continue;
        ColliderBody* a = &ColliderBody::Of(*contact->GetFixtureA());
        ColliderBody* b = &ColliderBody::Of(*contact->GetFixtureB());
        // Gives a pair the same key whichever fixture Box2D names first.
        if (a->serial > b->serial) std::swap(a, b);
        found.push_back({{a->serial, b->serial},
                         {a, a->collider.Object()},
                         {b, b->collider.Object()},
                         a->collider.IsTrigger() || b->collider.IsTrigger()});
    }
    // Brings the contacts of one pair together, as two colliders with several fixtures can have
    // several. The binary search in DeliverContacts relies on this order too.
    std::ranges::sort(found, {}, &Touch::serials);
    found.erase(std::unique(found.begin(), found.end(), [](const Touch& a, const Touch& b) { return a.serials == b.serials; }),
                found.end());
    return found;
}

void PhysicsWorld::DeliverContacts() {
    const std::vector<Touch> before = std::exchange(touches, FindTouches());
    const auto isAmong = [](const Touch& touch, const std::vector<Touch>& list) {
        return std::ranges::binary_search(list, touch.serials, {}, &Touch::serials);
    };
    const auto tellBoth = [](const Touch& touch, Hook hook) {
        Tell(touch.first, hook, {touch.second.object, touch.isTrigger});
        Tell(touch.second, hook, {touch.first.object, touch.isTrigger});
    };
    // Ends are told before any beginning. Tell passes over a side that is gone, so only the one
    // left hears of it.
    for (const Touch& touch : before) {
        if (!isAmong(touch, touches)) tellBoth(touch, &ContactListener::OnContactExit);
    }
    // An earlier handler may have taken one side away: a contact that has not begun then never does.
    for (auto touch = touches.begin(); touch != touches.end();) {
        const bool known = isAmong(*touch, before), whole = touch->first.body && touch->second.body;
        if (whole) tellBoth(*touch, known ? &ContactListener::OnContactStay : &ContactListener::OnContactEnter);
        // A known pair that lost a side stays listed, so that the next round tells the other side
        // of the end. A new one is dropped, or its end would be told without a beginning.
        touch = whole || known ? touch + 1 : touches.erase(touch);
    }
}

void PhysicsWorld::Tell(const Side& side, Hook hook, const Contact& contact) {
    // A handler may change the components or remove the collider, so the body and the count are
    // looked at anew each time round.
    for (std::size_t i = 0; side.body && i < side.object->Components().size(); ++i) {
        Component& component = *side.object->Components()[i];
        auto* listener = ComponentCast<ContactListener>(component);
        if (listener && component.IsActiveAndEnabled()) Guarded("a contact", [&] { (listener->*hook)(contact); });
    }
}

}  // namespace engine
