#pragma once

#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"

// What the pointer would reach. An object is hit inside its rectangle when it has an enabled pointer handler or a
// graphic that blocks the pointer, unless a canvas group lets the pointer through or a mask cuts it off.
namespace engine::HitTest {

// `held`, when given, counts as lying under the point even if it has shrunk or moved away from it.
Handle<SceneObject> TopmostAt(Vec2 canvasPoint, const SceneObject* held = nullptr);

// False below a canvas group that is not interactable.
bool IsInteractable(const SceneObject& object);

// The object itself or its nearest parent that has an enabled handler of that kind.
template <class Handler>
Handle<SceneObject> Receiver(Handle<SceneObject> object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return nullptr;
}

// A point on the canvas at which a tap would reach the object, as near its centre as possible; none when it is
// hidden, covered or off screen.
std::optional<Vec2> TapPoint(const SceneObject& object);
// Every object with a click handler that has such a point, back to front.
std::vector<Handle<SceneObject>> Clickables();

}  // namespace engine::HitTest
