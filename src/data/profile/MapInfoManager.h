#pragma once

#include <vector>

#include "core/Singleton.h"
#include "data/profile/MapInfo.h"

namespace game {

// Which maps the user may play and which are won.
class MapInfoManager : public Singleton<MapInfoManager> {
public:
    void Initialize() override;

    int GetMaxUnLockMapId();
    int GetPassedMapCount();
    // An id that no map has changes nothing.
    void UnLockMap(int mapId);
    void PassMap(int mapId);
    void SaveMapInfo();
    // The list inside the save data itself.
    std::vector<MapInfo>& GetMapInfoList();

private:
    void Mark(int mapId, bool MapInfo::*flag);

    // The record's own list.
    std::shared_ptr<std::vector<MapInfo>> _mapInfoList;
};

}  // namespace game
