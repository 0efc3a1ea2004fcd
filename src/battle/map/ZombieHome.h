#pragma once

#include "core/Prelude.h"

namespace game {

// A place to which the boss retreats to heal.
class ZombieHome : public Component {
public:
    // The marker that the boss walks to, made at (x, y) when it is first asked for.
    Handle<SceneObject> GetPos();

    float x = 0;
    float y = 0;

private:
    Handle<SceneObject> point;
};

}  // namespace game
