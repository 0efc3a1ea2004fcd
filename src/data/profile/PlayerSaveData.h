#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "core/saves/SaveJsonData.h"
#include "data/profile/MapInfo.h"
#include "data/profile/PlayerInfo.h"
#include "data/profile/TalentInfo.h"

namespace game {

// All that the user keeps between matches. The profile managers work on this one record in place.
class PlayerSaveData : public SaveJsonData {
public:
    // A new profile opens this map, and its miner plays one of the characters from 1 to StartingRoles.
    static constexpr int FirstMap = 1;
    static constexpr int StartingRoles = 6;

    // The record of this run. On a first run it is made from the tables, which must be loaded by then.
    static PlayerSaveData& Loaded();

    std::string GetFileName() const override { return "PlayerSaveData.json"; }
    // A random miner and name, with only the first map open.
    std::shared_ptr<SaveJsonData> GetDefault() const override;
    void WriteFields(engine::Json& json) const override;
    void ReadFields(const engine::Json& json) override;

    // Only counts the experience; levels are PlayerLevelManager's business.
    void GainExp(int exp) {
        playerInfo.playerGainedExp = Bounded(std::int64_t{playerInfo.playerGainedExp} + exp, MaxExp);
    }
    void onPlayerLevelUp() {}

    PlayerInfo playerInfo;
    std::vector<MapInfo> mapInfoList;
    UnLockTalentData unLockTalentData;
    // Entries of maps that this game does not have, perhaps from a later version: reported once when read, left out
    // of mapInfoList, and written back unchanged.
    std::vector<engine::Json> unknownMaps;

private:
    void SetAsideUnknownMaps(const engine::Json& entries);
};

}  // namespace game
