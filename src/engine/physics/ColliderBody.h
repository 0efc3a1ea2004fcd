#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

// The Box2D body of an enabled collider, which owns it. A collider that is switched off and on again gets a new one,
// so a pooled object never hears a contact of its previous life. Internal to this folder.
class ColliderBody : public Tracked {
public:
    ColliderBody(Collider& collider, std::shared_ptr<b2World> world, int serial);
    ~ColliderBody() override;

    static ColliderBody& Of(b2Fixture& fixture);

    void MarkReshaped() { reshaped = true; }
    // Takes over the object's place and shape, and the velocity of its Body.
    void ReadObject();
    // After a step.
    void ReadStep();
    // Shows a solid body that share of the way through its last step, as steps and frames do not line up.
    void PlaceObject(float share);

    Collider& collider;
    const int serial;

private:
    void Rebuild();
    void AddShape(const Collider::Shape& shape, bool sensor);

    std::shared_ptr<b2World> world;
    b2Body* body = nullptr;
    Handle<Body> mover;  // Only a solid one.
    Affine place;        // The object's, when last read or written.
    Vec2 scale{1, 1};
    float angle = 0;
    Vec2 stepFrom{0, 0};
    Vec2 stepTo{0, 0};
    bool reshaped = true;
};

}  // namespace engine
