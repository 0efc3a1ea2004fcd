#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace engine {

class Builder;
class Component;

// Builds an object's components and children: a template.
using BuildFunction = std::function<void(Builder)>;

// What stays the same when an object gets another parent.
enum class Keep { World, Local };

// A named, placed node of the scene, which owns its components and its children. Made by Scene::Create or
// Instantiate; everyone else holds a Handle. After it is destroyed its memory stays until the frame ends, so it may
// destroy itself inside its own handlers.
class SceneObject final : public Tracked {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    std::string name;
    int layer = 0;

    // Counts up from 1 in the order of creation.
    int InstanceId() const { return instanceId; }

    // Placement. Rotations are degrees anticlockwise; a negative scale mirrors.
    Vec2 LocalPosition() const { return localPosition; }
    float LocalRotation() const { return localRotation; }
    Vec2 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    const Affine& ToWorld() const;
    Vec2 Position() const { return ToWorld().origin; }
    float Rotation() const;
    Vec2 WorldScale() const;
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);

    // Active means: this object and all above it are switched on.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool on);

    Handle<SceneObject> Parent() const;
    // Makes it the last child of `newParent`, or a top object for null.
    void SetParent(Handle<SceneObject> newParent, Keep keep = Keep::World);
    // True for the object itself, too.
    bool IsUnder(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& ChildAt(int index) const { return *children.at(index); }
    // A copy, safe to walk while children come and go.
    std::vector<Handle<SceneObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // By a path of names such as "Body/Arm".
    Handle<SceneObject> Find(std::string_view path) const;
    // This object and everything below it, parents first.
    void Visit(const std::function<void(SceneObject&)>& visit);

    // Components. The lookups take base classes and interfaces, and see inactive objects too.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    Handle<T> Get() const;
    template <class T>
    T& GetOrAdd() {
        const Handle<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    Handle<T> GetInParents() const;
    template <class T>
    Handle<T> GetInChildren() const;
    template <class T>
    std::vector<Handle<T>> GetAllInChildren();
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Runs the hooks and nulls the handles now.
    void Destroy();
    void DestroyAtEndOfFrame();
    // Only counts for a top object.
    void KeepAcrossScenes() { keptAcrossScenes = true; }

private:
    friend class Builder;
    friend class Component;
    friend class SceneState;

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    void MarkMoved();
    void RefreshActive();
    std::vector<Handle<Component>> ComponentsBelow();

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    BuildFunction madeFrom;
    Vec2 localPosition{0, 0};
    Vec2 localScale{1, 1};
    float localRotation = 0;
    int instanceId = 0;
    mutable Affine toWorld;
    mutable bool moved = true;
    bool activeSelf = true;
    bool active = true;
    bool dying = false;
    bool keptAcrossScenes = false;
};

}  // namespace engine

// The lookups need the whole of Component, which needs the whole of SceneObject.
#include "engine/scene/Component.h"
