#include "data/DataManager.h"
#include "data/tables/TavoObjectMgr.h"

namespace game {
namespace {

constexpr const char* SummaryPath = "Assets/Asset/ScriptObjects/Tavo/TavoSummary.asset";

}  // namespace

void DataManager::InitTableConfig(Callback<int> complete) {
    TavoObjectMgr::LoadSummary(SummaryPath,
                               {WholeRun(), [complete] { complete(TavoObjectMgr::GetTotalObjectCount()); }});
}

void DataManager::InitTable(Callback<> oneTableLoaded) {
    for (const std::string& path : TavoObjectMgr::summary()->TavoObjectsPath)
        TavoObjectMgr::LoadObject(path, oneTableLoaded);
}

}  // namespace game
