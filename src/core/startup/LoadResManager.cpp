#include "core/startup/LoadResManager.h"

#include "core/events/EventManager.h"
#include "core/pools/LightObjectPool.h"
#include "data/DataManager.h"

namespace game {

Routine LoadResManager::InitTotalCount() {
    _currentCount = 0;
    tableCount.reset();
    DataManager::Instance().InitTableConfig({this, [this](int count) { tableCount = count; }});
    const int poolCount = LightObjectPool::Instance().GetPreloadTaskAssetCount(LightObjectPool::AutoLoadBatchID());
    co_await Until([this] { return tableCount.has_value(); });
    _totalCount = poolCount + *tableCount;
}

Routine LoadResManager::DoLoad() {
    DataManager::Instance().InitTable({this, &LoadResManager::PostProgress});
    const auto reportFailure = [](const std::string& path, const std::string& error, const std::any&) {
        Log::Error(fmt::format("LoadAssetFailed:path={}\terror={}", path, error));
    };
    const auto countAsset = [this](int, const std::string&, const std::string&) { PostProgress(); };
    LightObjectPool::SetInitCallback(nullptr, {this, reportFailure}, {this, countAsset}, nullptr);
    co_await Until([this] { return _currentCount == _totalCount; });
}

void LoadResManager::PostProgress() {
    ++_currentCount;
    EventManager::Instance().PostEvent(GameEventType::LoadingProgress, {_currentCount, _totalCount});
}

}  // namespace game
