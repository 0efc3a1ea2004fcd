#pragma once

#include <map>

#include "core/Prelude.h"

namespace game {

// Remembers copies of templates under text keys, for effects that the caller shows and hides. A copy is free
// exactly while it is switched off. The copies lie at the top of the scene and do not die with the pool.
class ObjectPool : public Component {
public:
    // The key alone decides what is reused; `original` is copied only when nothing is free.
    SceneObject& CreateObject(const std::string& key, const SceneObject& original, Vec2 position, float rotation,
                              bool imShow);
    void CollectObject(Handle<SceneObject> object);
    // After that many game seconds.
    void CollectObject(Handle<SceneObject> object, float delay);
    // Destroys the copies, free or not.
    void Clear(const std::string& key);
    void ClearAll();

private:
    std::map<std::string, std::vector<Handle<SceneObject>>> cache;
};

}  // namespace game
