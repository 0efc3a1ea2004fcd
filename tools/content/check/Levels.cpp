// The rows that the game looks up by a level: every level of a tower kind up to the highest that a map lets it
// reach, and every level of a boss up to its highest row, as it climbs them one by one. A level missing in the middle
// leaves an upgrade panel without figures, or a boss that stops short of its levels, without a word.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "content/check/Checks.h"
#include "content/check/Lines.h"
#include "data/DataManager.h"
#include "data/queries/Lookup.h"

namespace game::check {
namespace {

// "LEVELS run 1, 2, ..., 6, 8, ...: level 7 is missing", from the levels that the table has.
std::string Gap(std::string_view whose, std::vector<int> levels, int missing) {
    std::ranges::sort(levels);
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    if (levels.empty()) return fmt::format("{} are none: level {} is missing", whose, missing);
    std::vector<std::string> shown;
    const auto above = std::ranges::upper_bound(levels, missing);
    const auto below = levels.begin();
    const std::size_t under = above - below;
    for (std::size_t i = 0; i < under; ++i) {
        // Of a long run below the gap, its first two and its last.
        if (under > 4 && i == 2) {
            shown.push_back("...");
            i = under - 2;
            continue;
        }
        shown.push_back(std::to_string(levels[i]));
    }
    if (above != levels.end()) shown.push_back(std::to_string(*above));
    if (above != levels.end() && above + 1 != levels.end()) shown.push_back("...");
    return fmt::format("{} run {}: level {} is missing", whose, fmt::join(shown, ", "), missing);
}

// The table of a tower kind's levels, how a refusal names them, and the levels it holds.
struct TowerLevels {
    std::string tableKey;
    std::string whose;
    std::vector<int> levels;
};

template <class Table>
TowerLevels LevelsOf(TowerType type) {
    std::vector<int> levels;
    const auto& rows = Rows<Table>();
    for (std::size_t row = 0; row < rows.Id.size(); ++row) {
        if (rows.BuildingId[row] == Code(type)) levels.push_back(rows.LevelId[row]);
    }
    return {KeyOf<Table>(), fmt::format("the levels of BuildingId {}", Code(type)), levels};
}

std::optional<TowerLevels> LevelsOf(TowerType type) {
    switch (TableOf(type)) {
        case TowerTable::Door: return TowerLevels{KeyOf<Door>(), "the door's levels in Id", Rows<Door>().Id};
        case TowerTable::Gun: return LevelsOf<Gun>(type);
        case TowerTable::Production: return LevelsOf<Production>(type);
        default: return std::nullopt;
    }
}

void CheckTowerLevels(const Reading& reading) {
    const DataManager& data = DataManager::Instance();
    for (const TowerType type : AllTowerTypes) {
        const auto levels = LevelsOf(type);
        if (!levels) continue;
        // The map that lets the kind climb highest, as a match on it reads its limit.
        const LevelBuilding::Row* highest = nullptr;
        for (const int map : data.GetMapMapIdList()) {
            const LevelBuilding::Row* limits = data.GetLevelBuildingData(map, type);
            if (limits && (!highest || limits->MaxClass > highest->MaxClass)) highest = limits;
        }
        for (int level = 1; highest && level <= highest->MaxClass; ++level) {
            // The price of a level is what the upgrade panel shows and the robots pay; without its row it is empty.
            if (!data.GetLevelUpPay(type, level).empty()) continue;
            // The first map that lets the kind reach the missing level.
            const LevelBuilding::Row* needs = highest;
            for (const int map : data.GetMapMapIdList()) {
                const LevelBuilding::Row* limits = data.GetLevelBuildingData(map, type);
                if (limits && limits->MaxClass >= level) {
                    needs = limits;
                    break;
                }
            }
            reading.Refuse(
                levels->tableKey,
                fmt::format("{}, which map {} allows ({} line {}, MaxClass {})",
                            Gap(levels->whose, levels->levels, level), needs->LevelId,
                            reading.Name(KeyOf<LevelBuilding>()),
                            LineOf(KeyOf<LevelBuilding>(), RowIndex<LevelBuilding>(needs->mainKey)), needs->MaxClass));
        }
    }
}

void CheckBossLevels(const Reading& reading) {
    const DataManager& data = DataManager::Instance();
    const auto& zombies = Rows<Zombie>();
    for (const int map : data.GetMapMapIdList()) {
        const LevelEnemy::Row* boss = data.GetBoss(map);
        if (!boss) continue;
        const int kind = boss->EnemyId;
        std::vector<int> levels;
        for (std::size_t row = 0; row < zombies.Id.size(); ++row) {
            if (zombies.Enemy_id[row] == kind) levels.push_back(zombies.Level_id[row]);
        }
        if (levels.empty()) continue;
        const int top = std::ranges::max(levels);
        // The boss climbs while the table has its next level; the first one is the map's own concern.
        for (int level = 2; level <= top; ++level) {
            if (data.GetZombieData(kind, level)) continue;
            reading.Refuse(
                KeyOf<Zombie>(),
                fmt::format("{}, so the boss of map {} ({} line {}) stops at level {} and never reaches {}",
                            Gap(fmt::format("the levels of Enemy_id {}", kind), levels, level), map,
                            reading.Name(KeyOf<LevelEnemy>()),
                            LineOf(KeyOf<LevelEnemy>(), RowIndex<LevelEnemy>(boss->mainKey)), level - 1, top));
        }
    }
}

// A player climbs the levels of the characterlevel table one by one: one missing in the middle is passed without
// the experience that it asks or the gems that it pays. The talents are bought in turn, so one that opens past the
// highest level holds back every one after it too.
void CheckPlayerLevels(const Reading& reading) {
    const std::vector<int>& levels = Rows<characterlevel>().Id;
    if (levels.empty()) return;
    const int top = std::ranges::max(levels);
    for (int level = 1; level <= top; ++level) {
        if (std::ranges::find(levels, level) != levels.end()) continue;
        reading.Refuse(KeyOf<characterlevel>(),
                       fmt::format("{}, so a player passes it without its experience or its gems",
                                   Gap("the player levels in Id", levels, level)));
    }
    const std::vector<int>& opens = Rows<Talent>().LevelId;
    for (std::size_t row = 0; row < opens.size(); ++row) {
        if (opens[row] <= top) continue;
        RefuseRow<Talent>(reading, row,
                          fmt::format("LevelId {} is past the highest player level, {} of {}, so its talents never "
                                      "open, nor any after them",
                                      opens[row], top, reading.Name(KeyOf<characterlevel>())));
    }
}

}  // namespace

void CheckLevels(const Reading& reading) {
    CheckTowerLevels(reading);
    CheckBossLevels(reading);
    CheckPlayerLevels(reading);
}

}  // namespace game::check
