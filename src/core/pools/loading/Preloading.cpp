// LightObjectPool's batches: from group names to pools, and back.

#include "core/pools/LightObjectPool.h"
#include "core/pools/loading/LightObjectLoadTask.h"

namespace game {
namespace {

// A listener's failure must not hold up the batch.
template <class... Args, class... Values>
void TellQuietly(const Callback<Args...>& listener, const Values&... values) {
    try {
        listener(values...);
    } catch (const std::exception&) {
        Log::CountSilentError();
    }
}

template <class Condition>
std::vector<std::string> GroupNames(const LightObjectPoolConfig& config, Condition wanted) {
    // The names keep the order of the config, and a batch starts its groups in that order.
    std::vector<std::string> names;
    for (const LightObjectPoolPreload& group : config.preloadConfigs) {
        if (wanted(group)) names.push_back(group.name);
    }
    return names;
}

}  // namespace

int LightObjectPool::Preload(OnFinish onFinish, OnLoadAsset onLoadAsset, std::any userData,
                             const std::vector<std::string>& names) {
    const int batchId = PRELOAD_BATCH_ID++;
    // The batch is stored before any load starts, because BeginGroup and the completions find it
    // by its id.
    PreloadTask& batch = preloadTasks[batchId] = {batchId, names, std::move(onFinish), std::move(onLoadAsset),
                                                  std::move(userData)};
    for (const std::string& name : batch.preload_names) {
        // Names that the config lacks are skipped. The batch keeps pointers into the config, which
        // must stay in place until the batch is done.
        if (const LightObjectPoolPreload* group = config.GetPreload(name)) batch.preload_cfgs.push_back(group);
    }
    for (const LightObjectPoolPreload* group : batch.preload_cfgs) BeginGroup(batchId, *group);
    // Needed for a batch with nothing to load, because it names no known group or its pools exist
    // already: no task would end it. onFinish then runs before the caller has the id.
    FinishIfComplete(batchId);
    return batchId;
}

int LightObjectPool::Preload(OnFinish onFinish, std::any userData, const std::vector<std::string>& names) {
    return Preload(std::move(onFinish), nullptr, std::move(userData), names);
}

int LightObjectPool::PreloadBySpace(const std::string& space, OnFinish onFinish, OnLoadAsset onLoadAsset,
                                    std::any userData) {
    return Preload(std::move(onFinish), std::move(onLoadAsset), std::move(userData),
                   GroupNames(config, [&](const auto& group) { return group.space == space; }));
}

int LightObjectPool::PreloadBySpace(const std::string& space, OnFinish onFinish, std::any userData) {
    return PreloadBySpace(space, std::move(onFinish), nullptr, std::move(userData));
}

void LightObjectPool::BeginGroup(int batchId, const LightObjectPoolPreload& group) {
    PreloadTask& batch = preloadTasks.at(batchId);
    // Keeps a path that this group lists twice from being loaded twice; ContainPool cannot tell,
    // as the pool is made only when the load completes.
    std::set<std::string> started;
    for (const LightObjectPoolSet& set : group.poolSets) {
        // A pool that exists is reported at once but not counted: of three sets with one already
        // pooled, realLoadCount grows by 2.
        if (ContainPool(set.assetPath)) {
            TellQuietly(batch.onLoadAsset, batchId, group.name, set.assetPath);
        } else if (started.insert(set.assetPath).second) {
            ++batch.realLoadCount;
            // The path serves as both id and path, so either loader looks for the same template.
            // The batch id and group travel in the user data, from which OnTaskComplete takes
            // them.
            PushTask(LightObjectLoadTask::CreateTask(set.assetPath, set.assetPath, GetObjectLoader(),
                                                     {this, &LightObjectPool::OnTaskComplete},
                                                     TaskLoadInfo{batchId, &group}));
        }
    }
}

std::unique_ptr<ILightObjectLoader> LightObjectPool::GetObjectLoader() {
    return objectLoaderType()();
}

ILightObjectLoader::Class LightObjectPool::objectLoaderType() {
    // Looked up at the first load and kept, so a later change to the config's loader name has no
    // effect.
    if (!_objectLoaderType) _objectLoaderType = ILightObjectLoader::Find(config.ObjectLoaderType);
    return _objectLoaderType;
}

void LightObjectPool::PushTask(std::shared_ptr<LightObjectLoadTask> task) {
    // Compares the pointers, not the paths: two tasks for the same template both stay in the list.
    if (std::ranges::count(objectLoadTasks, task) == 0) objectLoadTasks.push_back(std::move(task));
}

void LightObjectPool::RunLoadTasks() {
    const auto takeOutCompleted = [this] {
        for (const auto& task : completeObjectTask) std::erase(objectLoadTasks, task);
        completeObjectTask.clear();
    };
    // Those of a pass that a completion broke off first: a completion must not come twice.
    takeOutCompleted();
    // Runs over a copy, as a completion may start another batch and so add to objectLoadTasks.
    // Tasks added that way begin in the next pass.
    for (const auto& task : std::vector(objectLoadTasks)) {
        if (!task->isRunning) task->BeginTask();
        // Noted before its completion, which may throw.
        if (task->isComplete()) completeObjectTask.push_back(task);
        task->Tick();
    }
    takeOutCompleted();
}

// Settles one load: a failure is reported, a success becomes a pool, and both count towards the
// end of the batch.
void LightObjectPool::OnTaskComplete(const LightObjectLoadTask& task) {
    const auto [batchId, group] = std::any_cast<TaskLoadInfo>(task.userData);
    PreloadTask& batch = preloadTasks.at(batchId);
    if (task.assetLoader->isError()) {
        const std::string message = task.assetLoader->getErrorMessage();
        Log::Error(fmt::format("资源<{}>加载失败：{}", task.assetPath, message));
        Guarded("a preload's failure report",
                [&] { onPreloadAssetFailedCB(task.assetPath, message, batch.customData); });
        ++batch.failedCount;
    } else if (batch.releasedSpaces.contains(group->space)) {
        // The space was released while this was loading, so no pool is made, but the load still
        // counts or the batch would not end.
        ++batch.loadedCount;
    } else {
        // Not null, because BeginGroup took the id from a set of this same group. Where a path is
        // listed twice, the first set gives the mode and the count.
        const LightObjectPoolSet& set = *group->GetPoolSet(task.assetID);
        CreateObjectPool(task.assetID, task.loadedAsset, set.poolMode, set.instancePrecount);
        ++batch.loadedCount;
        TellQuietly(batch.onLoadAsset, batchId, group->name, task.assetPath);
    }
    FinishIfComplete(batchId);
}

void LightObjectPool::FinishIfComplete(int batchId) {
    const PreloadTask& pending = preloadTasks.at(batchId);
    // Failures count as done: with 3 loads, 2 loaded and 1 failed end the batch, while 2 loaded
    // and none failed leave it waiting.
    if (pending.loadedCount + pending.failedCount < pending.realLoadCount) return;
    // Taken out before onFinish runs, so the callback may start or release batches, and if it
    // throws the batch is not finished twice. `pending` refers to the removed entry and must not
    // be used from here on.
    const PreloadTask batch = std::move(preloadTasks.extract(batchId).mapped());
    for (const LightObjectPoolPreload* group : batch.preload_cfgs) {
        // A group released during the load must not be listed as loaded. One with failed assets is
        // listed all the same.
        if (batch.releasedSpaces.contains(group->space)) continue;
        loadedPreloads.insert(group->name);
        space2preloadMapping[group->space].insert(group->name);
    }
    batch.onFinish(batch.customData);
}

void LightObjectPool::DisposePools(const std::string& groupName) {
    // The name must be one from the config, as the result is dereferenced unchecked.
    for (const LightObjectPoolSet& set : config.GetPreload(groupName)->poolSets) DisposeObjectPool(set.assetPath);
}

void LightObjectPool::ReleasePreload(const std::string& name) {
    // FinishIfComplete enters the names here, so a group whose first batch is still loading is
    // left alone; ReleasePreloadBySpace does reach such groups.
    if (!loadedPreloads.contains(name)) return;
    DisposePools(name);
    space2preloadMapping[config.GetPreload(name)->space].erase(name);
}

void LightObjectPool::ReleasePreloadBySpace(const std::string& space) {
    // Batches still loading lose the pools they have made so far, and the mark in releasedSpaces
    // stops their remaining loads from making more.
    for (auto& [batchId, batch] : preloadTasks) {
        for (const LightObjectPoolPreload* group : batch.preload_cfgs) {
            if (group->space != space) continue;
            batch.releasedSpaces.insert(space);
            DisposePools(group->name);
        }
    }
    const auto entry = space2preloadMapping.extract(space);
    if (!entry) return;
    for (const std::string& name : entry.mapped()) DisposePools(name);
}

int LightObjectPool::GetPreloadTaskAssetCount(int batchId) const {
    // A finished batch has left preloadTasks and gives 0, just like an unknown id.
    return preloadTasks.contains(batchId) ? preloadTasks.at(batchId).realLoadCount : 0;
}

int LightObjectPool::GetPreloadLoadAssetCount(int batchId) const {
    // Failures are left out: with 3 loads, 1 loaded and 1 failed, this gives 1.
    return preloadTasks.contains(batchId) ? preloadTasks.at(batchId).loadedCount : 0;
}

void LightObjectPool::SetInitCallback(Callback<> onInit, OnAssetFailed onAssetFailed, OnLoadAsset onAutoPreloadAsset,
                                      OnFinish onAutoPreloadFinish) {
    LightObjectPool& pools = Instance();
    pools.onInitCB = std::move(onInit);
    pools.onPreloadAssetFailedCB = std::move(onAssetFailed);
    pools.onAutoPreloadAssetCB = std::move(onAutoPreloadAsset);
    pools.onAutoPreloadFinishCB = std::move(onAutoPreloadFinish);
}

void LightObjectPool::CheckAutoPreload() {
    if (autoLoadMark) return;
    const auto names = GroupNames(config, [](const auto& group) { return group.autoPreload; });
    // The relay looks up the finish listener when the batch ends, so one set during the load is
    // still called; the asset listener is copied when the batch starts.
    const auto relay = [this](const std::any& userData) { onAutoPreloadFinishCB(userData); };
    // Known before the batch starts, as its finish callback may run, and throw, inside the call.
    autoLoadBatchID = PRELOAD_BATCH_ID;
    autoLoadMark = true;
    // The names go in twice: as the user data that the finish listener receives, and as the groups
    // to load.
    Preload({this, relay}, onAutoPreloadAssetCB, names, names);
    TellQuietly(onInitCB);
}

}  // namespace game
