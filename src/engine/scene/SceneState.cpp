/*
 * Holds the scene's objects and runs the components' hooks. A new component gets its creation hook
 * at once or, during a template build, when the outermost build is done. Its first waking queues
 * it for the start pass, which puts it on the update lists that the frame phases walk. Finishing a
 * frame carries out queued destructions, then a requested scene load, and last frees what was
 * destroyed.
 */
#include "engine/scene/SceneState.h"

#include "engine/base/Frame.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/scene/Builder.h"

namespace engine {

SceneState::SceneState() {
    const auto runIn = [this](Phase phase, List& list, void (Component::*hook)(), bool Component::*wanted) {
        // The hook and flag pointers are copied because they are parameters, gone when the phase
        // runs; the list is a member and is taken by reference.
        Frame::On(phase, {this, [=, this, &list] { RunUpdates(list, hook, wanted); }});
    };
    Frame::On(Phase::Start, {this, &SceneState::RunStartHooks});
    runIn(Phase::FixedUpdate, fixedUpdates, &Component::OnFixedUpdate, &Component::wantsFixedUpdate);
    runIn(Phase::Update, updates, &Component::OnUpdate, &Component::wantsUpdate);
    runIn(Phase::LateUpdate, lateUpdates, &Component::OnLateUpdate, &Component::wantsLateUpdate);
}

SceneState& SceneState::Current() {
    return Service<SceneState>();
}

SceneObject& SceneState::Create(std::string name, Handle<SceneObject> parent) {
    SceneObject& above = parent ? *parent : root;
    SceneObject& object = *above.children.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    object.parent = &above;
    object.active = above.active;
    object.instanceId = ++lastInstanceId;
    return object;
}

SceneObject& SceneState::Build(std::string name, const BuildFunction& build, Handle<SceneObject> parent) {
    SceneObject& object = Create(std::move(name), parent);
    object.madeFrom = build;
    // A template inside a template waits for the outer one.
    const bool outermost = !beingBuilt;
    if (outermost) beingBuilt.emplace();
    try {
        build(Builder(object));
    } catch (...) {
        if (outermost) beingBuilt.reset();
        // Components still waiting in the build list were never created, so they get no OnDestroy;
        // their handles are null afterwards and RunCreateHooks skips them.
        object.Destroy();
        throw;
    }
    // The build list is cleared before the hooks run, so whatever a hook adds or builds is
    // announced on its own and not put on a finished list.
    if (outermost) RunCreateHooks(*std::exchange(beingBuilt, std::nullopt));
    return object;
}

SceneObject& SceneState::Copy(const SceneObject& instance, Handle<SceneObject> parent) {
    if (!instance.madeFrom) throw std::logic_error(instance.name + " was not made from a template");
    return Build(instance.name, instance.madeFrom, parent);
}

void SceneState::Announce(Component& component) {
    if (beingBuilt) return beingBuilt->push_back(component);
    RunCreateHooks({component});
}

void SceneState::RunCreateHooks(const List& components) {
    for (const auto& component : components) {
        if (!component) continue;
        component->created = true;
        component->Call(&Component::OnCreate);
    }
    // Waking waits for a second pass, so an OnEnable called from here finds OnCreate already run
    // on the whole list.
    for (const auto& component : components) {
        if (component) component->RefreshAwake();
    }
}

void SceneState::RunStartHooks() {
    for (std::size_t i = 0; i < starting.size(); ++i) {
        // Copied, as a hook may wake further components and so grow the queue; those are started
        // in this same pass.
        const Handle<Component> component = starting[i];
        if (!component) continue;
        if (!component->awake) {
            // Asleep again before its start: clearing the flag lets the next waking queue it anew.
            component->startQueued = false;
            continue;
        }
        for (List* list : {&fixedUpdates, &updates, &lateUpdates}) list->push_back(component);
        component->Call(&Component::OnStart);
    }
    starting.clear();
}

void SceneState::RunUpdates(List& list, void (Component::*hook)(), bool Component::*wanted) {
    std::erase_if(list, [&](const Handle<Component>& handle) {
        Component* component = handle.Get();
        if (!component) return true;
        // The pointer outlasts a hook that destroys its own component, since the memory is kept
        // until the frame is finished.
        if (component->awake) component->Call(hook);
        // The empty base hook clears the flag, so a component without an override leaves after its
        // first call. A sleeping one keeps its place.
        return !(component->*wanted);
    });
}

void SceneState::FinishFrame() {
    // Destroy hooks may queue more objects; the index loop takes those in as well.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i]) doomed[i]->Destroy();
    }
    doomed.clear();

    if (requestedScene) {
        // Cleared first, so a load requested by a destroy hook or by the scene's own function is
        // kept for the next finish.
        const int index = *std::exchange(requestedScene, std::nullopt);
        for (const auto& object : root.Children()) {
            if (object && !object->keptAcrossScenes) object->Destroy();
        }
        ++sceneSerial;
        // A scene's load ends a stretch of play, such as a match: how often its faults came again is told now.
        Faults::EndOfStretch();
        // An index without a scene throws inside the guard, when the old objects are already gone.
        Guarded("a scene load", [&] { scenes.at(index)(); });
    }
    std::exchange(graveyard, {});
}

void SceneState::DestroyEverything() {
    // Newest first, so that the managers outlast what they manage.
    while (!root.children.empty()) root.children.back()->Destroy();
    std::exchange(graveyard, {});
}

}  // namespace engine
