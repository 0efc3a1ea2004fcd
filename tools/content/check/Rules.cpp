// What play needs of the tables and plans together, which no one file shows by itself: tower rows under kinds that
// their table prices; waves that come within their match, that the paths hold and that reach every room; tower levels
// that a map offers and that can be bought there; maps with towers to build and a room for every miner. Each is found
// with the game's own queries, as a match finds it.

#include <map>

#include "battle/characters/ZombieRules.h"
#include "battle/map/MapBackGround.h"
#include "battle/map/plan/MapPlan.h"
#include "battle/match/Brennock.h"
#include "content/check/Checks.h"
#include "content/check/Lines.h"
#include "data/DataManager.h"
#include "data/queries/Lookup.h"
#include "data/tables/ColumnRules.h"
#include "engine/assets/Template.h"

namespace game::check {
namespace {

// "assets/tables/LevelValue.csv line 2", where a refusal points to a second file.
template <class Table>
std::string Where(const Reading& reading, int id) {
    return fmt::format("{} line {}", reading.Name(KeyOf<Table>()), LineOf(KeyOf<Table>(), RowIndex<Table>(id)));
}

// The soldiers' rows of a map, the boss's left out.
std::vector<const LevelEnemy::Row*> WavesOf(int map) {
    std::vector<const LevelEnemy::Row*> rows = DataManager::Instance().GetLevelEnemy(map);
    std::erase_if(rows, [](const auto* row) { return row->EnemyId < ZombieRules::FirstSoldierId; });
    return rows;
}

// A wave comes when the match's elapsed seconds reach its Interval, and the match ends at its Duration; every wave
// of a second, all its rows together, must be one that the paths and the doors' queues hold.
void CheckWaveTimes(const Reading& reading) {
    const DataManager& data = DataManager::Instance();
    for (const int map : data.GetMapMapIdList()) {
        const LevelValue::Row* match = data.GetLevelDuration(map);
        std::map<int, std::vector<const LevelEnemy::Row*>> bySecond;
        for (const LevelEnemy::Row* row : WavesOf(map)) {
            // The waves' clock first looks at the end of the match's first second.
            if (row->Interval <= 0) {
                RefuseRow<LevelEnemy>(reading, RowIndex<LevelEnemy>(row->mainKey),
                                      fmt::format("Interval is {}, before the first second of the match that the "
                                                  "waves are counted from, so the wave never comes",
                                                  row->Interval));
            }
            if (row->Interval >= match->Duration) {
                RefuseRow<LevelEnemy>(
                    reading, RowIndex<LevelEnemy>(row->mainKey),
                    fmt::format("Interval {} is at or past the Duration {} of map {} ({}), so the wave never comes",
                                row->Interval, match->Duration, map, Where<LevelValue>(reading, match->mainKey)));
            }
            bySecond[row->Interval].push_back(row);
        }
        for (const auto& [second, rows] : bySecond) {
            int soldiers = 0;
            for (const LevelEnemy::Row* row : rows) soldiers += row->MaxNumberPer;
            if (soldiers <= TableRules::MostSoldiersAWave) continue;
            std::vector<int> lines;
            for (const LevelEnemy::Row* row : rows)
                lines.push_back(LineOf(KeyOf<LevelEnemy>(), RowIndex<LevelEnemy>(row->mainKey)));
            std::ranges::sort(lines);
            reading.Refuse(KeyOf<LevelEnemy>(),
                           fmt::format("lines {}, the wave of map {} at second {} sends {} soldiers to each room, more "
                                       "than the {} that the paths to a door hold",
                                       fmt::join(lines, ", "), map, second, soldiers, TableRules::MostSoldiersAWave));
        }
    }
}

// The table's file and line of the row that prices a level, where it has one.
std::optional<std::pair<std::string, int>> PriceRow(TowerType type, int level) {
    const DataManager& data = DataManager::Instance();
    switch (TableOf(type)) {
        case TowerTable::Gun:
            if (const auto* row = data.GetGunByLevel(type, level))
                return std::pair{KeyOf<Gun>(), LineOf(KeyOf<Gun>(), RowIndex<Gun>(row->mainKey))};
            break;
        case TowerTable::Production:
            if (const auto* row = data.GetProductionByIDLevel(type, level))
                return std::pair{KeyOf<Production>(), LineOf(KeyOf<Production>(), RowIndex<Production>(row->mainKey))};
            break;
        default: break;
    }
    return std::nullopt;
}

// Every level that a map lets a tower reach asks only for a door and a generator level that the same map lets the
// room reach; else the upgrade panel offers a level that stays out of reach for the whole match.
void CheckLevelsCanBeBought(const Reading& reading) {
    const DataManager& data = DataManager::Instance();
    for (const int map : data.GetMapMapIdList()) {
        for (const TowerType type : AllTowerTypes) {
            const LevelBuilding::Row* limits = data.GetLevelBuildingData(map, type);
            if (!limits || (limits->MaxNumber <= 0 && !ComesWithTheRoom(type))) continue;
            for (int level = 1; level <= limits->MaxClass; ++level) {
                const Pay price = data.GetLevelUpPay(type, level);
                const auto row = PriceRow(type, level);
                if (!row) continue;
                for (const TowerType needed : {TowerType::DoorTower, TowerType::GeneratorTower}) {
                    const int asked = price.Amount(Code(needed));
                    if (asked <= 0) continue;
                    const LevelBuilding::Row* reach = data.GetLevelBuildingData(map, needed);
                    const bool offered = reach && (reach->MaxNumber > 0 || ComesWithTheRoom(needed));
                    if (offered && reach->MaxClass >= asked) continue;
                    const std::string why =
                        !reach     ? fmt::format("which map {} does not offer, as {} has no row of it", map,
                                                 reading.Name(KeyOf<LevelBuilding>()))
                        : !offered ? fmt::format("which map {} does not offer ({}, MaxNumber {})", map,
                                                 Where<LevelBuilding>(reading, reach->mainKey), reach->MaxNumber)
                                   : fmt::format("past the MaxClass {} that map {} allows it ({})", reach->MaxClass,
                                                 map, Where<LevelBuilding>(reading, reach->mainKey));
                    reading.Refuse(row->first,
                                   fmt::format("line {}, Upgrade asks for level {} of BuildingId {}, {}, so level {} "
                                               "of BuildingId {}, which map {} offers, can never be bought there",
                                               row->second, asked, Code(needed), why, level, Code(type), map));
                }
            }
        }
    }
}

// Each map offers towers to build.
void CheckTowersOffered(const Reading& reading) {
    const DataManager& data = DataManager::Instance();
    for (const int map : data.GetMapMapIdList()) {
        const bool offers = std::ranges::any_of(AllTowerTypes, [&](TowerType type) {
            const LevelBuilding::Row* limits = data.GetLevelBuildingData(map, type);
            return !ComesWithTheRoom(type) && limits && limits->MaxNumber > 0;
        });
        if (!offers) {
            reading.Refuse(KeyOf<LevelBuilding>(),
                           fmt::format("map {} has no row of a tower with a MaxNumber above 0, so no tower can be "
                                       "built there",
                                       map));
        }
    }
}

// A plan has a room for every miner of a match, and when its map has waves, a burrow from which they reach every
// room: the soldiers sent against a room without one are never let out.
void CheckPlanOf(const Reading& reading, int map, const Frames& frames) {
    const std::string key = MapPlan::KeyOf(map);
    const Asset<MapPlan> plan = engine::Assets::Get<MapPlan>(key);
    constexpr int Miners = 1 + Brennock::MostRobots;
    if (std::ssize(plan->rooms) < Miners) {
        reading.Refuse(key, fmt::format("the grid has {} rooms, fewer than the {} miners of a match, who need one each",
                                        plan->rooms.size(), Miners));
    }

    std::vector<const LevelEnemy::Row*> waves = WavesOf(map);
    std::erase_if(waves, [](const auto* row) { return row->MaxNumberPer <= 0; });
    if (waves.empty()) return;
    const std::string sent =
        fmt::format("the soldiers of map {} ({})", map, Where<LevelEnemy>(reading, waves.front()->mainKey));
    if (plan->CellsOf(signs::Burrow).empty()) {
        reading.Refuse(key, fmt::format("the grid has no burrow '{}', from which {} come", signs::Burrow, sent));
    }
    // The layout as a match builds it, which picks each room's burrows.
    const std::string layout = fmt::format("Assets/Asset/Level{0}/Prefabs/Map{0}BackGround.prefab", map);
    SceneObject& built = engine::Assets::Get<engine::Template>(layout)->Instantiate();
    std::vector<std::string> unreached;
    for (const SoliderBirthPos& group : built.Get<MapBackGround>()->GetBirthPoses()) {
        if (group.pos.empty()) unreached.push_back(group.attackRoomName);
    }
    built.Destroy();
    frames();
    if (!unreached.empty()) {
        reading.Refuse(key, fmt::format("{} has no burrow '{}' but those right at its door, so {} never come to it",
                                        unreached.front(), signs::Burrow, sent));
    }
}

// The kinds whose prices and values the table holds, as "301, 303 and 304".
std::string KindsOf(TowerTable table) {
    std::vector<int> codes;
    for (const TowerType type : AllTowerTypes)
        if (TableOf(type) == table) codes.push_back(Code(type));
    const std::string last = std::to_string(codes.back());
    codes.pop_back();
    return codes.empty() ? last : fmt::format("{} and {}", fmt::join(codes, ", "), last);
}

// A row of a tower table under a BuildingId of no kind that the table prices is never read, and the kind that the
// author meant goes without it.
template <class Table>
void CheckKindsOf(const Reading& reading, TowerTable table) {
    const auto& kinds = Rows<Table>().BuildingId;
    for (std::size_t row = 0; row < kinds.size(); ++row) {
        if (TableOf(static_cast<TowerType>(kinds[row])) == table) continue;
        RefuseRow<Table>(
            reading, row,
            fmt::format("BuildingId {} is no tower kind of this table, which holds {}", kinds[row], KindsOf(table)));
    }
}

void CheckTowerKinds(const Reading& reading) {
    CheckKindsOf<Door>(reading, TowerTable::Door);
    CheckKindsOf<Gun>(reading, TowerTable::Gun);
    CheckKindsOf<Production>(reading, TowerTable::Production);
    CheckKindsOf<Props>(reading, TowerTable::Props);
}

}  // namespace

void CheckTableRules(const Reading& reading) {
    CheckTowerKinds(reading);
    CheckWaveTimes(reading);
    CheckTowersOffered(reading);
    CheckLevelsCanBeBought(reading);
}

void CheckPlanRules(const Reading& reading, const Frames& frames) {
    for (const int map : DataManager::Instance().GetMapMapIdList()) CheckPlanOf(reading, map, frames);
}

}  // namespace game::check
