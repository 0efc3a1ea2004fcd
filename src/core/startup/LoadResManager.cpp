#include "core/startup/LoadResManager.h"

#include "core/events/EventManager.h"
#include "core/pools/LightObjectPool.h"
#include "data/DataManager.h"

namespace game {

Routine LoadResManager::InitTotalCount() {
    _currentCount = 0;
    tableCount.reset();
    DataManager::Instance().InitTableConfig({this, [this](int count) { tableCount = count; }});
    countedBatch = LightObjectPool::AutoLoadBatchID();
    const int poolCount = LightObjectPool::Instance().GetPreloadTaskAssetCount(countedBatch);
    co_await Until([this] { return tableCount.has_value(); });
    _totalCount = poolCount + *tableCount;
}

Routine LoadResManager::DoLoad() {
    DataManager::Instance().InitTable({this, &LoadResManager::PostProgress});
    const auto reportFailure = [](const std::string& path, const std::string& error, const std::any&) {
        Log::Error(fmt::format("LoadAssetFailed:path={}\terror={}", path, error));
    };
    // Only a batch that the total counts may add to the progress: the automatic one usually starts too late for
    // that, and if its assets were reported the count would run past the total and never meet it.
    const auto countAsset = [this](int batch, const std::string&, const std::string&) {
        if (batch == countedBatch) PostProgress();
    };
    LightObjectPool::SetInitCallback(nullptr, {this, reportFailure}, {this, countAsset}, nullptr);
    co_await Until([this] { return _currentCount == _totalCount; });
}

void LoadResManager::PostProgress() {
    ++_currentCount;
    EventManager::Instance().PostEvent(GameEventType::LoadingProgress, {_currentCount, _totalCount});
}

}  // namespace game
