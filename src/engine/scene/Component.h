#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/SceneObject.h"

namespace engine {

// Behaviour or looks attached to a scene object, which owns it. It has no object yet in its constructor: set-up
// belongs in OnCreate. An exception in a hook is logged, and the frame goes on.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }
    const std::string& Name() const { return object->name; }
    Vec2 Position() const { return object->Position(); }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    // Enabled, on an active object, and not destroyed.
    bool IsActiveAndEnabled() const { return awake; }

    // Removes this component alone, at once.
    void DestroyComponent();

protected:
    // Inside Add, or inside instantiation once the whole template is built; on inactive objects too.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Handles to it, and to all that is destroyed with it, still work here.
    virtual void OnDestroy() {}
    virtual void OnParentChanged(Keep) {}

private:
    // Override these as any other hook. They are private as the empty ones take the component off their list.
    virtual void OnFixedUpdate() { wantsFixedUpdate = false; }
    virtual void OnUpdate() { wantsUpdate = false; }
    virtual void OnLateUpdate() { wantsLateUpdate = false; }

    friend class SceneObject;
    friend class SceneState;

    void Call(void (Component::*hook)());
    void RefreshAwake();
    void RunDestroyHooks();

    SceneObject* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool awake = false;
    bool startQueued = false;
    bool dying = false;
    bool wantsFixedUpdate = true;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
};

// dynamic_cast<T*>, for components. The cast answers alike for every component of one class, and costs most when it
// fails, as it then searches the whole hierarchy; so each class is cast once, and later ones take its answer.
template <class T>
T* ComponentCast(Component& component) {
    constexpr std::ptrdiff_t Unrelated = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    char* const start = reinterpret_cast<char*>(&component);
    const std::type_info* const kind = &typeid(component);
    if (const auto known = offsets.find(kind); known != offsets.end()) {
        return known->second == Unrelated ? nullptr : reinterpret_cast<T*>(start + known->second);
    }
    T* const cast = dynamic_cast<T*>(&component);
    offsets.emplace(kind, cast ? reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(cast)) - start : Unrelated);
    return cast;
}

template <class T>
Handle<T> SceneObject::Get() const {
    for (const auto& component : components) {
        if (T* found = ComponentCast<T>(*component)) return {found, *component};
    }
    return nullptr;
}

template <class T>
Handle<T> SceneObject::GetInParents() const {
    for (const SceneObject* object = this; object; object = object->parent) {
        if (const Handle<T> found = object->Get<T>()) return found;
    }
    return nullptr;
}

template <class T>
Handle<T> SceneObject::GetInChildren() const {
    Handle<T> found = Get<T>();
    for (std::size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
    return found;
}

template <class T>
std::vector<Handle<T>> SceneObject::GetAllInChildren() {
    std::vector<Handle<T>> all;
    for (const Handle<Component>& component : ComponentsBelow()) {
        if (const Handle<T> found = component.As<T>()) all.push_back(found);
    }
    return all;
}

}  // namespace engine
