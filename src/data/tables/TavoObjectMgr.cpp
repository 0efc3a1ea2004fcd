/*
 * Stores loaded assets in a map under their own names and answers lookups and counts from it. An
 * asset is stored before its callback runs, so the callback can already find it.
 */
#include "data/tables/TavoObjectMgr.h"

#include "core/assets/AssetManager.h"

namespace game {

void TavoObjectMgr::LoadObject(const std::string& path, Callback<> onLoad) {
    AssetManager::LoadAsset<TavoObject>(
        path, {WholeRun(), [onLoad](const Asset<TavoObject>& asset) { Instance().onLoadObjectS(asset, onLoad); }});
}

int TavoObjectMgr::GetTotalObjectCount() {
    // The total is 0 until the summary is stored. With 3 different tables listed, a full load
    // gives 3 here and 4 from GetLoadadObjectCount.
    return summary() ? static_cast<int>(summary()->TavoObjectsPath.size()) : 0;
}

int TavoObjectMgr::GetLoadadObjectCount() {
    return static_cast<int>(Instance().loadedObjects.size());
}

const TavoObject* TavoObjectMgr::Find(std::string_view name) {
    const auto& stored = Instance().loadedObjects;
    const auto found = stored.find(name);
    return found == stored.end() ? nullptr : found->second.get();
}

void TavoObjectMgr::onLoadObjectS(const Asset<TavoObject>& asset, const Callback<>& onLoad) {
    // Keyed by the asset's name, not the path asked for, so two paths with one stem share an
    // entry.
    loadedObjects[asset->name] = asset;
    onLoad();
}

}  // namespace game
