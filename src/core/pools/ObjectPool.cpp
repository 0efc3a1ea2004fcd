/*
 * Reuses switched-off copies of scene objects, kept in one list per key. CreateObject takes the
 * first inactive copy or makes another, and CollectObject frees a copy just by switching it off.
 */
#include "core/pools/ObjectPool.h"

namespace game {

SceneObject& ObjectPool::CreateObject(const std::string& key, const SceneObject& original, Vec2 position,
                                      float rotation, bool imShow) {
    auto& made = cache[key];
    // Copies may have been destroyed elsewhere; their empty handles must go first, as the search
    // below dereferences each one.
    std::erase_if(made, [](const Handle<SceneObject>& object) { return !object; });
    const auto free = std::ranges::find_if(made, [](const auto& object) { return !object->IsActiveSelf(); });
    SceneObject& object = free != made.end() ? **free : *made.emplace_back(Scene::Copy(original));
    object.SetPosition(position);
    object.SetRotation(rotation);
    // With imShow false the copy stays free, so the next call with this key may return the same
    // object.
    object.SetActive(imShow);
    return object;
}

void ObjectPool::CollectObject(Handle<SceneObject> object) {
    if (object) object->SetActive(false);
}

void ObjectPool::CollectObject(Handle<SceneObject> object, float delay) {
    CallAfter(delay, {this, [this, object] { CollectObject(object); }});
}

void ObjectPool::Clear(const std::string& key) {
    const auto entry = cache.extract(key);
    if (!entry) return;
    for (const Handle<SceneObject>& object : entry.mapped()) {
        if (object) object->Destroy();
    }
}

void ObjectPool::ClearAll() {
    while (!cache.empty()) Clear(std::string(cache.begin()->first));
}

}  // namespace game
