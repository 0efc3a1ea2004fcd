#pragma once

#include <optional>

#include "engine/render/camera/Camera.h"

namespace engine {

// A point of view that a CameraRig can give to the real camera: its object's position and a lens.
class VirtualCamera : public Component {
public:
    int priority = 0;
    float halfHeight = Camera::UsualHalfHeight;
    // It jumps to a new target, and then stays with it.
    Handle<SceneObject> follow;
    // Seconds in which it makes up about two thirds of the way to its target.
    float lag = 0;
    // Nothing outside this part of the world comes into view.
    std::optional<Box> border;

private:
    friend class CameraRig;

    void Move(float seconds);

    Handle<SceneObject> followed;
};

}  // namespace engine
