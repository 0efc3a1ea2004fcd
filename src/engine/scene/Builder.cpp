/*
 * Passes the steps of a template on to the one object it points to; the setters return a copy of
 * the builder, so calls chain, while Child returns a builder for the new child.
 */
#include "engine/scene/Builder.h"

#include "engine/scene/Scene.h"

namespace engine {

Builder Builder::Child(std::string name) const {
    return Builder(Scene::Create(std::move(name), object));
}

Builder Builder::Child(std::string name, const BuildFunction& build) const {
    return Builder(Scene::Build(std::move(name), build, object));
}

Builder Builder::At(float x, float y) const {
    object->SetLocalPosition({x, y});
    return *this;
}

Builder Builder::Scaled(float x, float y) const {
    object->SetLocalScale({x, y});
    return *this;
}

Builder Builder::OnLayer(int layer) const {
    object->layer = layer;
    return *this;
}

Builder Builder::Inactive() const {
    object->SetActive(false);
    return *this;
}

}  // namespace engine
