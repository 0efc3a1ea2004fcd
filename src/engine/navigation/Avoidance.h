#pragma once

#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"

namespace engine {

// While enabled, makes its object's path follower steer round others that have one, and lets them steer round it.
// Its layers are its own, not those of physics.
class Avoidance : public Component {
public:
    float radius = 0.25f;
    LayerMask layer = 1;
    LayerMask avoids = AllLayers;

protected:
    void OnEnable() override;

private:
    friend class Crowd;
    bool listed = false;
};

}  // namespace engine
