#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Makes the one solid collider of its object a moving one. There is no gravity, friction or turning. Setting the
// object's position places it at once.
class Body : public Component {
public:
    enum class Kind {
        Solid,   // Moves by its velocity and slides along what it meets.
        Driven,  // Placed by code or by a path follower: it has contacts, but neither pushes nor is pushed.
    };

    explicit Body(Kind kind = Kind::Solid) : kind(kind) {}

    const Kind kind;
    Vec2 velocity{0, 0};
};

}  // namespace engine
