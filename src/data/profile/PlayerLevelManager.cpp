/*
 * Builds cumulative experience thresholds from the level table, then derives levels from them.
 * GainExp adds to the profile's total, looks up the level reached, reports any reward through the
 * callback, and only then stores the level, saves and posts. The profile itself belongs to
 * PlayerInfoManager.
 */
#include "data/profile/PlayerLevelManager.h"

#include <algorithm>
#include <climits>

#include "core/events/EventManager.h"
#include "data/profile/PlayerInfoManager.h"
#include "data/tables/Tables.h"
#include "data/tables/TavoObjectMgr.h"

namespace game {

void PlayerLevelManager::Initialize() {
    tbl = TavoObjectMgr::GetObject<characterlevel>();
    // A threshold past what a profile can hold is never reached, and neither is a level past MaxPlayerLevel.
    int total = 0;
    for (size_t i = 0; tbl && i < tbl->Id.size(); ++i) {
        // Rows hold the step to each level, so steps of 100 and 200 give thresholds 100 and 300.
        // The limit is INT_MAX because a threshold cut down to MaxExp could be reached by a full
        // profile.
        total = Bounded(std::int64_t{total} + tbl->Exp[i], INT_MAX);
        level_totalExp_map[tbl->Id[i]] = total;
        maxPlayerLevel = std::max(maxPlayerLevel, std::min(tbl->Id[i], MaxPlayerLevel));
    }
}

PlayerInfo& PlayerLevelManager::playerInfo() const {
    return PlayerInfoManager::Instance().Player();
}

float PlayerLevelManager::LvRatio() const {
    const PlayerInfo& player = playerInfo();
    // Must come before the lookup of the next level, which has no threshold at the top and would
    // read as 0.
    if (player.playerLevel >= maxPlayerLevel) return 1;
    const int reached = TotalExp(player.playerLevel);
    const int span = TotalExp(player.playerLevel + 1) - reached;
    // With thresholds 100 and 300, 150 experience gives 50 / 200 = 0.25.
    return span > 0 ? static_cast<float>(player.playerGainedExp - reached) / static_cast<float>(span) : 1;
}

int PlayerLevelManager::Exp2Level(int exp) const {
    int level = 0;
    while (level < maxPlayerLevel && exp >= TotalExp(level + 1)) ++level;
    return level;
}

void PlayerLevelManager::GainExp(int exp, const LevelUpAction& action) {
    playerInfo().playerGainedExp = Bounded(std::int64_t{playerInfo().playerGainedExp} + exp, MaxExp);
    const int level = Exp2Level(playerInfo().playerGainedExp);
    // The stored level only rises here, even if a negative `exp` lowers the total.
    if (level > playerInfo().playerLevel) {
        onPlayerLevelUp(playerInfo().playerLevel, level, action);
        playerInfo().playerLevel = level;
    } else if (action) {
        action(0, 0);
    }
    SaveData();
    EventManager::Instance().PostEvent(GameEventType::ExpChange);
}

void PlayerLevelManager::onPlayerLevelUp(int from, int to, const LevelUpAction& action) const {
    int reward = 0;
    // Going from 2 to 4 sums the rewards of rows 3 and 4.
    for (int level = from + 1; level <= to; ++level) {
        const auto* row = tbl ? tbl->GetRow(level) : nullptr;
        if (row) reward = Bounded(std::int64_t{reward} + row->Rewards, MaxGems);
    }
    if (action) action(to, reward);
}

void PlayerLevelManager::SaveData() {
    PlayerInfoManager::Instance().SaveData();
}

int PlayerLevelManager::TotalExp(int level) const {
    const auto found = level_totalExp_map.find(level);
    return found == level_totalExp_map.end() ? 0 : found->second;
}

}  // namespace game
