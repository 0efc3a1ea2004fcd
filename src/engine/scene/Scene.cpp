/*
 * Gives access to the current scene state; Find and ObjectCount walk the tree from the hidden
 * root.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneState.h"

namespace engine {

SceneObject& Scene::Create(std::string name, Handle<SceneObject> parent) {
    return SceneState::Current().Create(std::move(name), parent);
}

SceneObject& Scene::Build(std::string name, const BuildFunction& build, Handle<SceneObject> parent) {
    return SceneState::Current().Build(std::move(name), build, parent);
}

SceneObject& Scene::Copy(const SceneObject& instance, Handle<SceneObject> parent) {
    return SceneState::Current().Copy(instance, parent);
}

SceneObject& Scene::Root() {
    return SceneState::Current().Root();
}

Handle<SceneObject> Scene::Find(std::string_view name) {
    Handle<SceneObject> found;
    Root().Visit([&](SceneObject& object) {
        // Visit cannot be cut short, so the first match is kept by testing `found`. Id 0 is the
        // root's, as created objects count from 1.
        if (!found && object.IsActive() && object.InstanceId() != 0 && object.name == name) found = object;
    });
    return found;
}

int Scene::ObjectCount() {
    // Starts at -1 because Visit counts the root too: three objects make four visits and give 3.
    int count = -1;
    Root().Visit([&](SceneObject&) { ++count; });
    return count;
}

void Scene::Define(int index, std::function<void()> build) {
    SceneState::Current().scenes[index] = std::move(build);
}

void Scene::Load(int index) {
    // Only noted here; a second request before the frame is finished replaces the first.
    SceneState::Current().requestedScene = index;
}

int Scene::Serial() {
    return SceneState::Current().sceneSerial;
}

}  // namespace engine
