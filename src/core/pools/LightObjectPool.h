#pragma once

#include <any>
#include <map>
#include <set>

#include "core/Handler.h"
#include "core/pools/LightPool.h"
#include "core/pools/loading/ILightObjectLoader.h"
#include "core/singletons/MonoSingleton.h"

namespace game {

class LightObjectLoadTask;

// Named pools for what appears and vanishes many times a second. A pool is named by its template's path, and exists
// once a group of assets/config/LightObjectPoolConfig.json that lists it has been preloaded. After every frame the
// objects given back become free and the loads move on. The preloading is in loading/Preloading.cpp.
class LightObjectPool : public MonoSingleton<LightObjectPool> {
public:
    using OnFinish = Handler<const std::any& /*userData*/>;
    using OnLoadAsset = Callback<int /*batch*/, const std::string& /*group*/, const std::string& /*path*/>;
    using OnAssetFailed = Callback<const std::string& /*path*/, const std::string& /*error*/, const std::any&>;

    // Null when there is no such pool (yet). With a duration above 0 the object goes back by itself.
    Handle<SceneObject> ApplyAsset(const std::string& poolId, float duration = -1, Handle<SceneObject> parent = nullptr,
                                   bool ignoreSceneHandle = false);
    template <class T>
    Handle<T> ApplyAsset(const std::string& poolId, float duration = -1, Handle<SceneObject> parent = nullptr,
                         bool ignoreSceneHandle = false) {
        const Handle<SceneObject> object = ApplyAsset(poolId, duration, parent, ignoreSceneHandle);
        return object ? object->Get<T>() : nullptr;
    }
    // False, and the object is destroyed, when it has no pool.
    bool RecyleAsset(Handle<SceneObject> object);

    // Does nothing when the pool exists.
    void CreateObjectPool(const std::string& poolId, Asset<Template> source, LightObjectPoolMode mode, int precount);
    void DisposeObjectPool(const std::string& poolId);
    Handle<LightPool> GetPool(const std::string& poolId) const;
    bool ContainPool(const std::string& poolId) const { return assetsObjPool.contains(poolId); }
    template <class T>
    Handle<T> GetTemplete(const std::string& poolId) const {
        const Handle<SceneObject> sample = ContainPool(poolId) ? GetPool(poolId)->Sample() : nullptr;
        return sample ? sample->Get<T>() : nullptr;
    }
    void TickPool();
    int CurrentSceneHandle() const { return currentSceneHandle; }
    // The parent of every pool's root object: the pool's own object, which survives scene loads.
    Handle<SceneObject> pools_root() const { return Object(); }

    // These start a batch and return its id. With nothing to load it finishes inside the call. A template that fails
    // is reported, and the batch ends without its pool.
    int Preload(OnFinish onFinish, OnLoadAsset onLoadAsset, std::any userData, const std::vector<std::string>& names);
    int Preload(OnFinish onFinish, std::any userData, const std::vector<std::string>& names);
    int PreloadBySpace(const std::string& space, OnFinish onFinish, OnLoadAsset onLoadAsset, std::any userData);
    int PreloadBySpace(const std::string& space, OnFinish onFinish = {}, std::any userData = {});
    // Objects that are handed out stay, and are destroyed when they are given back.
    void ReleasePreload(const std::string& name);
    void ReleasePreloadBySpace(const std::string& space);
    // Loads started and arrived; 0 once the batch has finished.
    int GetPreloadTaskAssetCount(int batchId) const;
    int GetPreloadLoadAssetCount(int batchId) const;

    // The automatic groups are preloaded after the first frame in which the pool exists; their batch is -1 until then.
    static int AutoLoadBatchID() { return Instance().autoLoadBatchID; }
    static void SetInitCallback(Callback<> onInit, OnAssetFailed onAssetFailed, OnLoadAsset onAutoPreloadAsset,
                                OnFinish onAutoPreloadFinish);

    // A new loader of the class that the settings name.
    std::unique_ptr<ILightObjectLoader> GetObjectLoader();
    // That class, looked up by its name on first need.
    ILightObjectLoader::Class objectLoaderType();
    void PushTask(std::shared_ptr<LightObjectLoadTask> task);

private:
    static constexpr int NoBatch = -1;

    // A batch that has not finished.
    struct PreloadTask {
        int batchID = NoBatch;
        std::vector<std::string> preload_names;
        OnFinish onFinish;
        OnLoadAsset onLoadAsset;
        std::any customData;
        std::vector<const LightObjectPoolPreload*> preload_cfgs;
        int realLoadCount = 0;
        int loadedCount = 0;
        int failedCount = 0;
        // Spaces released while the batch was still loading: their pools are not made.
        std::set<std::string> releasedSpaces;
    };
    // Ties a load task to its batch.
    struct TaskLoadInfo {
        int batchID;
        const LightObjectPoolPreload* preload;
    };

    void onGetInstance() override;
    void OnLateUpdate() override;

    void CheckAutoPreload();
    void RunLoadTasks();
    void BeginGroup(int batchId, const LightObjectPoolPreload& group);
    void OnTaskComplete(const LightObjectLoadTask& task);
    void FinishIfComplete(int batchId);
    void DisposePools(const std::string& groupName);

    std::map<std::string, std::shared_ptr<LightPool>> assetsObjPool;
    int currentSceneHandle = 0;
    bool Inited = false;

    LightObjectPoolConfig config;
    std::map<int, PreloadTask> preloadTasks;
    std::set<std::string> loadedPreloads;
    std::map<std::string, std::set<std::string>> space2preloadMapping;
    std::vector<std::shared_ptr<LightObjectLoadTask>> objectLoadTasks;
    // The tasks that finished in the pass under way, taken out of objectLoadTasks after it.
    std::vector<std::shared_ptr<LightObjectLoadTask>> completeObjectTask;
    ILightObjectLoader::Class _objectLoaderType = nullptr;
    // The id of the next batch.
    int PRELOAD_BATCH_ID = 100000;
    int autoLoadBatchID = NoBatch;
    // The automatic groups have been asked for.
    bool autoLoadMark = false;
    Callback<> onInitCB;
    OnLoadAsset onAutoPreloadAssetCB;
    OnFinish onAutoPreloadFinishCB;
    OnAssetFailed onPreloadAssetFailedCB;
};

}  // namespace game
