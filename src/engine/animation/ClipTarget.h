#pragma once

#include "engine/animation/Timeline.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// An object that clips animate, in the world or on the canvas, with the pose it had when they first did.
class ClipTarget {
public:
    explicit ClipTarget(SceneObject& target);

    Handle<SceneObject> Object() const { return object; }
    // Sets what the channels key, and nothing else.
    void Show(const Channels& channels, float time) const;

private:
    Handle<SceneObject> object;
    Handle<Color> color;
    Handle<float> alpha;
    float unitsPerPixel = 1;
    Vec2 restPosition;
    float restRotation;
    Vec2 restScale;
};

}  // namespace engine
