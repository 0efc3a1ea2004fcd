#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/TowerType.h"

namespace game {

// What the preferences remember about videos: which towers have had their free upgrade in this match, and how many
// gem videos the store still offers today. A damaged entry is logged and counts as empty.
class AdUtils {
public:
    struct StoreGemAdInfo {
        std::string Key;  // the local date of the last use; empty before the first
        int Value = 0;    // videos left on that date
    };
    // In the order of first use.
    using ShownFlags = std::vector<std::pair<TowerType, bool>>;

    static constexpr int StoreGemAdsPerDay = 3;

    static void SaveInfo(TowerType towerType, bool hasShown);
    static ShownFlags GetInfo();
    static bool HasShown(TowerType towerType);
    static void Clean();

    static int GetStoreGemAdCount();
    static StoreGemAdInfo GetStoreGemAdInfo();
    // The local date as "yyyyMMdd".
    static std::string GetToday();
    // Uses up one of today's videos.
    static void ShowStoreGemAd();
};

}  // namespace game
