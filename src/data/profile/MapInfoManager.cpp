/*
 * Queries and flags the map entries inside the loaded save record itself, with no copy to keep in
 * step. Initialize must run first, as the other methods reach the list through the pointer it
 * sets.
 */
#include "data/profile/MapInfoManager.h"

#include <algorithm>

#include "core/saves/SaveDataMgr.h"
#include "data/profile/PlayerSaveData.h"

namespace game {

void MapInfoManager::Initialize() {
    const auto record = SaveDataMgr::Instance().LoadData<PlayerSaveData>();
    // Shares ownership of the whole record while pointing at its member, so the list cannot be
    // freed while this manager holds it.
    _mapInfoList = {record, &record->mapInfoList};
}

int MapInfoManager::GetMaxUnLockMapId() {
    // Stays 0 when no map is unlocked.
    int highest = 0;
    for (const MapInfo& map : GetMapInfoList()) {
        if (map.Unlock) highest = std::max(highest, map.Id);
    }
    return highest;
}

int MapInfoManager::GetPassedMapCount() {
    return static_cast<int>(std::ranges::count(GetMapInfoList(), true, &MapInfo::Pass));
}

void MapInfoManager::UnLockMap(int mapId) {
    Mark(mapId, &MapInfo::Unlock);
}

void MapInfoManager::PassMap(int mapId) {
    Mark(mapId, &MapInfo::Pass);
}

void MapInfoManager::SaveMapInfo() {
    SaveDataMgr::Instance().SaveData<PlayerSaveData>();
}

std::vector<MapInfo>& MapInfoManager::GetMapInfoList() {
    return *_mapInfoList;
}

void MapInfoManager::Mark(int mapId, bool MapInfo::*flag) {
    for (MapInfo& map : GetMapInfoList()) {
        if (map.Id == mapId) map.*flag = true;
    }
    SaveMapInfo();
}

}  // namespace game
