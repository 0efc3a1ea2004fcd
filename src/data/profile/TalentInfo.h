#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace game {

enum class TalentAttributeType { GunHarm = 0, DoorBlood = 1, DoorHarm = 2, DoorRepair = 3, MiningIncome = 4 };

// The most that one talent adds, and that the talents of a type add up to: in hundredths where the effect is a
// share, so a hundredfold. The towers multiply by it, which keeps them well within int.
inline constexpr int MaxTalentEffect = 10'000;

// One talent. A bought one is saved as it was when bought, so retuning the table leaves it alone. The field names
// are the JSON keys.
struct TalentInfo {
    int Id = 0;  // normal talents count from 1, high talents from 1000
    int NextId = 0;
    int LevelId = 0;     // the player level it asks for
    int BuildingId = 0;  // the tower kind shown beside it
    int Price = 0;       // gems
    int Attribute = 0;
    TalentAttributeType AttributeType = TalentAttributeType::GunHarm;

    bool operator==(const TalentInfo&) const = default;
};

// A row of the talent tree: a normal talent on the left, and perhaps a high one on the right.
struct TalentItemData {
    TalentInfo TalentLeft;
    std::optional<TalentInfo> TalentRight;
    bool IsLastItem = false;  // the last tree row that one row of the Talent table made
};

// The talents bought so far, in the order of buying.
struct UnLockTalentData {
    std::vector<TalentInfo> TalentNormalList;
    std::vector<TalentInfo> TalentHighList;
};

// The summed effect of talents by type, listed in the order in which the types first came up.
struct TalentSums {
    // 0 for a type that is not listed.
    int operator[](TalentAttributeType type) const {
        for (const auto& [listed, sum] : entries) {
            if (listed == type) return sum;
        }
        return 0;
    }

    std::vector<std::pair<TalentAttributeType, int>> entries;
};

}  // namespace game
