#pragma once

#include <map>
#include <optional>

#include "engine/scene/SceneObject.h"

namespace engine {

// The scene's bookkeeping, for the engine alone: the tree, the hook lists and what waits to be freed.
class SceneState : public Tracked {
public:
    SceneState();
    static SceneState& Current();

    SceneObject& Root() { return root; }
    SceneObject& Create(std::string name, Handle<SceneObject> parent);
    SceneObject& Build(std::string name, const BuildFunction& build, Handle<SceneObject> parent);
    SceneObject& Copy(const SceneObject& instance, Handle<SceneObject> parent);

    // Runs a new component's creation hook: now, or when the template at hand is complete.
    void Announce(Component& component);
    void QueueStart(Component& component) { starting.emplace_back(component); }
    void QueueDestroy(SceneObject& object) { doomed.emplace_back(object); }
    void Bury(std::unique_ptr<Tracked> dead) { graveyard.push_back(std::move(dead)); }

    // Deferred destruction, a requested scene change, and the freeing of the dead.
    void FinishFrame();
    void DestroyEverything();

    std::map<int, std::function<void()>> scenes;
    std::optional<int> requestedScene;
    int sceneSerial = 0;

private:
    using List = std::vector<Handle<Component>>;

    void RunCreateHooks(const List& components);
    void RunStartHooks();
    void RunUpdates(List& list, void (Component::*hook)(), bool Component::*wanted);

    SceneObject root{""};
    int lastInstanceId = 0;
    std::optional<List> beingBuilt;
    List starting, fixedUpdates, updates, lateUpdates;
    std::vector<Handle<SceneObject>> doomed;
    std::vector<std::unique_ptr<Tracked>> graveyard;
};

}  // namespace engine
