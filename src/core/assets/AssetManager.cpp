/*
 * Serves scene objects by path and reuses those given back. GetGameObjectAsync pops a waiting
 * instance or falls back to a load, and ReturnGameObject pushes an instance onto the stack that
 * its AssetPath names. They share one State, whose root Init makes, so Init has to come first.
 */
#include "core/assets/AssetManager.h"

#include <map>

#include "core/debug/Debugger.h"
#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"

namespace game::AssetManager {
namespace {

struct State {
    std::map<std::string, std::vector<Handle<SceneObject>>> pool;
    Handle<SceneObject> pool_root;
    bool inited = false;
};

// A missing Init is only logged: the caller still gets the state, with a null root.
State& CheckedState() {
    State& state = Service<State>();
    if (!state.inited) Debugger::LogError("not inited yet");
    return state;
}

void HandOut(SceneObject& instance, const std::string& path, bool active, const Callback<SceneObject&>& onDone) {
    instance.SetActive(active);
    // Without this mark ReturnGameObject would destroy the instance instead of keeping it.
    instance.GetOrAdd<AssetPath>().asset_path = path;
    onDone(instance);
}

}  // namespace

void Init() {
    State& state = Service<State>();
    if (std::exchange(state.inited, true)) return;
    state.pool_root = Scene::Create("[AssetManager] PoolRoot");
}

void GetSprite(const engine::Asked<engine::PictureAsk>& picture, Callback<Asset<Sprite>> onDone) {
    LoadAsset<Sprite>(picture.Name(), std::move(onDone));
}

void GetGameObjectAsync(const std::string& path, Callback<SceneObject&> onDone) {
    GetGameObjectAsync(path, true, std::move(onDone));
}

void GetGameObjectAsync(const std::string& path, bool active, Callback<SceneObject&> onDone) {
    auto& waiting = CheckedState().pool[path];
    // Without a callback nothing is popped, as nobody would receive the instance and the stack
    // would lose it.
    if (!waiting.empty() && onDone) {
        const Handle<SceneObject> instance = waiting.back();
        waiting.pop_back();
        // A waiting instance may have been destroyed meanwhile; its handle is then dropped and a
        // new one is loaded.
        if (instance) return HandOut(*instance, path, active, onDone);
    }
    GetGameObjectFromBundle(path, std::move(onDone));
}

void GetGameObjectFromBundle(const std::string& path, Callback<SceneObject&> onDone) {
    // The new callback takes over the owner of `onDone`, so the load is still tied to that owner's
    // life.
    Instantiate(path, {onDone.GetOwner(), [path, onDone](Handle<SceneObject> instance) {
                           if (instance) HandOut(*instance, path, true, onDone);
                       }});
}

void ReturnGameObject(Handle<SceneObject> instance) {
    State& state = CheckedState();
    if (!instance) return;
    const Handle<AssetPath> mark = instance->Get<AssetPath>();
    if (!mark) return instance->Destroy();
    instance->SetActive(false);
    instance->SetParent(state.pool_root);
    auto& waiting = state.pool[mark->asset_path];
    // Given back twice, it would be handed to two callers.
    if (std::ranges::count(waiting, instance) == 0) waiting.push_back(instance);
}

void Instantiate(const std::string& path, Callback<Handle<SceneObject>> onDone) {
    LoadAsset<Template>(path, {onDone.GetOwner(), [onDone](Asset<Template> loaded) {
                                   onDone(loaded ? &loaded->Instantiate() : nullptr);
                               }});
}

}  // namespace game::AssetManager
