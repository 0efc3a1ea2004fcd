#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

// Writes one object of a template. Creation hooks wait until the whole template is built, so fields can be bound
// in any order:
//
//     void BuildLamp(Builder root) {
//         auto& lamp = root.Add<Lamp>();
//         lamp.glow = root.Child("Glow").At(0, 0.4f).Inactive();
//     }
class Builder {
public:
    explicit Builder(SceneObject& object) : object(&object) {}

    SceneObject& Object() const { return *object; }
    operator Handle<SceneObject>() const { return object; }

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object->Add<T>(std::forward<Args>(args)...);
    }

    Builder Child(std::string name) const;
    // A child with a template of its own, so that Scene::Copy can make more of it.
    Builder Child(std::string name, const BuildFunction& build) const;

    Builder At(float x, float y) const;
    Builder At(Vec2 position) const { return At(position.x, position.y); }
    Builder Scaled(float scale) const { return Scaled(scale, scale); }
    Builder Scaled(float x, float y) const;
    Builder OnLayer(int layer) const;
    Builder Inactive() const;

private:
    SceneObject* object;
};

}  // namespace engine
