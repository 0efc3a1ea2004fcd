#pragma once

#include "core/Singleton.h"
#include "data/profile/PlayerInfo.h"

namespace game {

class PlayerSaveData;

// The user's saved record and gems. The tables must be loaded before the first access, which may make a new profile.
class PlayerInfoManager : public Singleton<PlayerInfoManager> {
public:
    void Initialize() override;

    // The record inside the save data itself; call SaveData after changing it.
    PlayerInfo& Player();

    // Adds `gem`, which may be negative, or with `isInit` makes it the total. Posts GemUpdate. The total stays from
    // 0 to MaxGems, so that the record as written can be read again.
    void UpdateGem(int gem, bool isInit = false);
    bool GemIsEnough(int gem);
    void SaveData();

    // The loaded record, which the save manager writes.
    std::shared_ptr<PlayerSaveData> playerSaveData;
};

}  // namespace game
