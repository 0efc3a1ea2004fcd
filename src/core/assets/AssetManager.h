#pragma once

#include "core/Prelude.h"
#include "engine/render/PictureAsk.h"

namespace engine {
class Sprite;
}

namespace game {

// Marks an instance with the path that it came from, by which it finds its stack when it is given back.
class AssetPath : public Component {
public:
    std::string asset_path;
};

// The game's front to asset loading, with a stack of waiting instances for each template. A fresh load completes
// in a later frame, and not at all when the callback's owner has died.
namespace AssetManager {

void Init();

// A failed load passes null.
template <class T>
void LoadAsset(const std::string& path, Callback<Asset<T>> onDone) {
    Assets::Load<T>(path, std::move(onDone));
}
void GetSprite(const engine::Asked<engine::PictureAsk>& picture, Callback<Asset<Sprite>> onDone);

// A waiting instance inside the call, else a new one at the top of the scene. A failed load never calls back.
void GetGameObjectAsync(const std::string& path, Callback<SceneObject&> onDone);
// A waiting instance is switched on or off as `active` says; a new one is always on.
void GetGameObjectAsync(const std::string& path, bool active, Callback<SceneObject&> onDone);
// Always a new instance.
void GetGameObjectFromBundle(const std::string& path, Callback<SceneObject&> onDone);
// Hides the instance and keeps it for the next request. One that did not come from here is destroyed.
void ReturnGameObject(Handle<SceneObject> instance);

// An instance that never enters a stack; null when the load failed.
void Instantiate(const std::string& path, Callback<Handle<SceneObject>> onDone);

}  // namespace AssetManager
}  // namespace game
