/*
 * Lends out pooled objects by pool id, takes them back, and moves pools and loads on once a frame.
 * ApplyAsset stamps the object's PoolObjectMark, and RecyleAsset reads the pool id from that mark
 * to find the way home. Until onGetInstance has loaded the configuration, the late update does
 * nothing.
 */
#include "core/pools/LightObjectPool.h"

#include "core/pools/PoolObjectMark.h"

namespace game {

void LightObjectPool::onGetInstance() {
    config = LightObjectPoolConfig::Load();
    Inited = true;
}

void LightObjectPool::OnLateUpdate() {
    if (!Inited) return;
    // Set before the steps below, because ApplyAsset copies it into the mark of any object applied
    // while they run.
    currentSceneHandle = Scene::Serial();
    TickPool();
    CheckAutoPreload();
    RunLoadTasks();
}

Handle<SceneObject> LightObjectPool::ApplyAsset(const std::string& poolId, float duration, Handle<SceneObject> parent,
                                                bool ignoreSceneHandle) {
    const Handle<LightPool> pool = GetPool(poolId);
    const Handle<SceneObject> object = pool ? pool->Apply(parent) : nullptr;
    if (!object) return nullptr;
    // Dereferenced without a test, so every object that a pool's Apply returns must carry a mark.
    PoolObjectMark& mark = *object->Get<PoolObjectMark>();
    mark.applySceneHandle = currentSceneHandle;
    mark.ignoreSceneHandle = ignoreSceneHandle;
    if (duration > 0) mark.EnableAutoRecyle(duration);
    return object;
}

bool LightObjectPool::RecyleAsset(Handle<SceneObject> object) {
    if (!object) return false;
    const Handle<PoolObjectMark> mark = object->Get<PoolObjectMark>();
    // The mark alone is not enough: the pool may have been disposed while its object was still in
    // use.
    if (mark && ContainPool(mark->host_pool_id)) {
        mark->onRecyle();
        GetPool(mark->host_pool_id)->Recyle(*object);
        return true;
    }
    object->SetActive(false);
    // Tested again, since the handle may have become empty while the object was being switched
    // off. A marked object goes at once, an unmarked one at the end of the frame.
    if (object) mark ? object->Destroy() : object->DestroyAtEndOfFrame();
    return false;
}

void LightObjectPool::CreateObjectPool(const std::string& poolId, Asset<Template> source, LightObjectPoolMode mode,
                                       int precount) {
    if (ContainPool(poolId)) return;
    assetsObjPool[poolId] = std::make_shared<LightPool>(poolId, std::move(source), mode, precount, pools_root());
}

void LightObjectPool::DisposeObjectPool(const std::string& poolId) {
    // The entry leaves the map before Dispose runs, so code called from there no longer finds the
    // pool, while the extracted node keeps it alive until Dispose returns. An unknown id does
    // nothing.
    if (const auto entry = assetsObjPool.extract(poolId)) entry.mapped()->Dispose();
}

Handle<LightPool> LightObjectPool::GetPool(const std::string& poolId) const {
    const auto found = assetsObjPool.find(poolId);
    return found != assetsObjPool.end() ? found->second.get() : nullptr;
}

void LightObjectPool::TickPool() {
    // The hooks of an object made ahead may make or dispose pools.
    std::vector<std::shared_ptr<LightPool>> pools;
    // The copied pointers keep the loop valid and the pools alive if the map changes meanwhile. A
    // pool made during the pass waits for the next one, and a pool disposed during it may still be
    // ticked.
    for (const auto& [id, pool] : assetsObjPool) pools.push_back(pool);
    for (const auto& pool : pools) pool->Tick();
}

}  // namespace game
