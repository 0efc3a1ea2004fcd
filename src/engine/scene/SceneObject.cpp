/*
 * Keeps the tree of scene objects: placement, activity, order and destruction. World transforms
 * are computed when asked for and cached until something above or the object itself moves. A
 * change of activity is first written through the whole subtree, and only then are the components
 * told. Destruction runs the hooks while the objects are still in place, then retires them and
 * hands the detached subtree to the scene state, which keeps the memory until the frame is
 * finished.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/scene/SceneState.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLocalPosition(Vec2 position) {
    localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(float degrees) {
    localRotation = degrees;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    localScale = scale;
    MarkMoved();
}

// Whatever lies below a moved object is marked too, so the marking can stop at the first that is.
void SceneObject::MarkMoved() {
    if (std::exchange(moved, true)) return;
    for (const auto& child : children) child->MarkMoved();
}

const Affine& SceneObject::ToWorld() const {
    if (moved) {
        const Affine local = Affine::From(localPosition, localRotation, localScale);
        // Asking the parent clears its mark before this one's. That keeps the rule MarkMoved
        // relies on: no unmarked object lies below a marked one.
        toWorld = parent ? parent->ToWorld() * local : local;
        moved = false;
    }
    return toWorld;
}

float SceneObject::Rotation() const {
    return localRotation + (parent ? parent->Rotation() : 0);
}

Vec2 SceneObject::WorldScale() const {
    return parent ? localScale * parent->WorldScale() : localScale;
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->ToWorld().Inverse().Point(position) : position);
}

void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(degrees - (parent ? parent->Rotation() : 0));
}

void SceneObject::SetActive(bool on) {
    if (std::exchange(activeSelf, on) != on) RefreshActive();
}

void SceneObject::RefreshActive() {
    if (active == (activeSelf && (!parent || parent->active))) return;
    // Parents are visited first, so each object reads a parent flag that is already up to date. A
    // child that is itself switched off stays inactive when its parent comes on.
    Visit([](SceneObject& object) { object.active = object.activeSelf && (!object.parent || object.parent->active); });
    for (const auto& component : ComponentsBelow()) {
        // An earlier hook may have destroyed this component, which leaves a null handle in the
        // list.
        if (component) component->RefreshAwake();
    }
}

// Top objects hang under a root that nobody sees.
Handle<SceneObject> SceneObject::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

void SceneObject::SetParent(Handle<SceneObject> newParent, Keep keep) {
    if (dying) return;
    SceneObject& target = newParent ? *newParent : SceneState::Current().Root();
    // IsUnder is true for the object itself as well, so that is refused too, before anything has
    // changed.
    if (target.IsUnder(*this)) throw std::logic_error(name + " cannot be put under itself");

    // Read before Detach, which cuts the link to the old parent that these values depend on.
    const Vec2 position = Position(), scale = WorldScale();
    const float rotation = Rotation();
    auto self = Detach();
    target.children.push_back(std::move(self));
    parent = &target;
    MarkMoved();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // A parent scale of 0 on either axis cannot be divided out, so the local scale then stays
        // as it was. Otherwise a world scale of 2 under a parent of scale 4 becomes 0.5.
        if (const Vec2 above = target.WorldScale(); above.x != 0 && above.y != 0) SetLocalScale(scale / above);
    }
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnParentChanged(keep);
    RefreshActive();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
    std::vector<Handle<SceneObject>> copy;
    for (const auto& child : children) copy.emplace_back(*child);
    return copy;
}

int SceneObject::SiblingIndex() const {
    if (!parent) return 0;
    return std::ranges::find(parent->children, this, &std::unique_ptr<SceneObject>::get) - parent->children.begin();
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // Rotating shifts only the siblings in between. In A B C D, moving A to index 2 gives B C A D,
    // and moving D to index 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

void SceneObject::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount() - 1);
}

Handle<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // Only the first child with a matching name is searched further. For "Body/Arm" the slash
        // is at 4, so "Body" is matched here and "Arm" is looked up below it.
        return slash == path.npos ? Handle(child.get()) : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

void SceneObject::Visit(const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    // The size is read anew each time, so children appended during the walk are visited too.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->Visit(visit);
}

std::vector<Handle<Component>> SceneObject::ComponentsBelow() {
    std::vector<Handle<Component>> all;
    Visit([&](SceneObject& object) {
        for (const auto& component : object.components) all.emplace_back(*component);
    });
    return all;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    // An object already destroyed still stores the component, so the reference that Add returns
    // holds, but the component is marked as dying and gets no creation hook.
    if (IsAlive()) return SceneState::Current().Announce(added);
    added.dying = true;
    added.Retire();
}

void SceneObject::Destroy() {
    if (dying) return;
    // Marked before any hook runs, so that Destroy, SetParent and DestroyComponent called by hooks
    // on these objects return at once.
    Visit([](SceneObject& object) { object.dying = true; });
    // The hooks may put more below this object; that goes as well.
    for (bool again = true; again;) {
        again = false;
        for (const auto& component : ComponentsBelow()) {
            // The dying flag keeps a component from a second round, so the loop ends with the
            // first pass that finds no new ones.
            if (!component || component->dying) continue;
            component->RunDestroyHooks();
            again = true;
        }
    }
    // A hook may have destroyed something above, and this object with it.
    if (!IsAlive()) return;
    Visit([](SceneObject& object) {
        for (const auto& component : object.components) component->Retire();
        // Set again for objects that hooks put below after the first marking.
        object.dying = true;
        object.active = false;
        object.Retire();
    });

    // For the rest of the frame it still answers where it was.
    const Vec2 position = Position();
    // Detach leaves no parent, so the old world position becomes the local one: a child at (1, 0)
    // under an unrotated, unscaled parent at (5, 0) still answers (6, 0).
    SceneState::Current().Bury(Detach());
    SetLocalPosition(position);
}

void SceneObject::DestroyAtEndOfFrame() {
    SceneState::Current().QueueDestroy(*this);
}

}  // namespace engine
