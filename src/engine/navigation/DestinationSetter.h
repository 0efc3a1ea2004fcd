#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Keeps the destination of its object's path follower on another object. When that one is gone, the follower walks
// on to where it last was.
class DestinationSetter : public Component {
public:
    Handle<SceneObject> target;
};

}  // namespace engine
