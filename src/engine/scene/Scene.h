#pragma once

#include "engine/scene/SceneObject.h"

// The scene owns every object. What these functions return stays valid for the frame; keep a Handle beyond it.
namespace engine::Scene {

SceneObject& Create(std::string name, Handle<SceneObject> parent = nullptr);
// Makes an object from a build function, then runs its components' creation hooks.
SceneObject& Build(std::string name, const BuildFunction& build, Handle<SceneObject> parent = nullptr);
// A fresh object from the template that `instance` was made from. Later changes to `instance` are not copied.
SceneObject& Copy(const SceneObject& instance, Handle<SceneObject> parent = nullptr);

// The unseen parent of all top objects, for walking the whole tree.
SceneObject& Root();
// The first active object of that name.
Handle<SceneObject> Find(std::string_view name);
int ObjectCount();

// A scene is a function that makes its objects.
void Define(int index, std::function<void()> build);
// At the end of the frame: destroys all top objects that are not kept, and makes that scene's.
void Load(int index);
// Changes with every scene load.
int Serial();

}  // namespace engine::Scene
