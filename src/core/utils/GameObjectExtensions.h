/*
 * Forwards to the object's own GetOrAdd; the handle must not be null.
 */
#pragma once

#include "core/Prelude.h"

namespace game::GameObjectExtensions {

template <class T>
T& GetOrAddComponent(Handle<SceneObject> object) {
    return object->GetOrAdd<T>();
}

}  // namespace game::GameObjectExtensions
