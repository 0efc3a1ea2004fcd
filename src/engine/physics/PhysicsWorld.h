#pragma once

#include "engine/physics/ColliderBody.h"
#include "engine/physics/Contact.h"

class b2ContactFilter;

namespace engine {

// Steps Box2D and turns what touches after each step into contact calls. Internal to this folder.
class PhysicsWorld : public Tracked {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    std::unique_ptr<ColliderBody> Add(Collider& collider);
    // Box2D's world, with every body where its object is now.
    b2World& UpToDate();
    // Some may have gone.
    const std::vector<Handle<ColliderBody>>& Bodies() const { return bodies; }

private:
    struct Side {
        Handle<ColliderBody> body;
        Handle<SceneObject> object;
    };
    struct Touch {
        std::pair<int, int> serials;
        Side first, second;
        bool isTrigger;
    };
    using Hook = void (ContactListener::*)(const Contact&);

    void Step();
    void PlaceObjects();
    // In the order in which the colliders were switched on.
    std::vector<Touch> FindTouches() const;
    void DeliverContacts();
    static void Tell(const Side& side, Hook hook, const Contact& contact);

    std::unique_ptr<b2ContactFilter> filter;
    std::shared_ptr<b2World> world;
    std::vector<Handle<ColliderBody>> bodies;
    std::vector<Touch> touches;
    int lastSerial = 0;
    float secondsAhead = 0;  // Of the steps, against the frames: from minus one step to 0.
};

}  // namespace engine
