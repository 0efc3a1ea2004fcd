#pragma once

#include <functional>
#include <map>

#include "core/Singleton.h"
#include "data/profile/PlayerInfo.h"

namespace game {

class characterlevel;

// Turns the user's experience into player levels and their gem rewards. The caller grants the gems.
class PlayerLevelManager : public Singleton<PlayerLevelManager> {
public:
    using LevelUpAction = std::function<void(int newLevel, int reward)>;

    void Initialize() override;

    PlayerInfo& playerInfo() const;
    // How far the user is through the current level, 0 to 1.
    float LvRatio() const;
    int Exp2Level(int exp) const;
    // Calls `action` with the new level and the reward of all levels gained, or with (0, 0). During that call the
    // profile still shows the old level. Posts ExpChange.
    void GainExp(int exp, const LevelUpAction& action = {});
    void onPlayerLevelUp(int from, int to, const LevelUpAction& action) const;
    void SaveData();

    int maxPlayerLevel = 0;

private:
    int TotalExp(int level) const;

    // The experience table that the thresholds were built from.
    const characterlevel* tbl = nullptr;
    std::map<int, int> level_totalExp_map;
};

}  // namespace game
