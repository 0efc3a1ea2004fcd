#include "battle/characters/ZombieRules.h"
#include "data/DataManager.h"
#include "data/profile/PlayerSaveData.h"
#include "data/queries/Lookup.h"
#include "data/tables/TavoObjectMgr.h"

namespace game {
namespace {

constexpr const char* SummaryPath = "Assets/Asset/ScriptObjects/Tavo/TavoSummary.asset";
// The balloon's first prize is drawn from the first row, every later one from the second.
constexpr std::size_t AirdropRows = 2;
// The level at which the boss enters.
constexpr int BossFirstLevel = 1;

template <class Table>
std::string KeyOf() {
    return fmt::format("tables/{}.csv", Table::ObjectName);
}

// The table's file, as the loader names it.
template <class Table>
std::string FileOf() {
    return Assets::Path(KeyOf<Table>()).string();
}

}  // namespace

std::string DataManager::Lack::Line() const {
    const std::string file = Assets::Path(table).string();
    return rowId ? fmt::format("{}: the row with Id {}, {}", file, *rowId, why) : fmt::format("{}: {}", file, why);
}

DataManager::Lack DataManager::MapLacks(int mapId) const {
    if (!GetLevelDuration(mapId))
        return {KeyOf<LevelValue>(), {}, fmt::format("there is no row with LevelId {}", mapId)};
    const LevelEnemy::Row* boss = GetBoss(mapId);
    if (!boss) {
        return {KeyOf<LevelEnemy>(),
                {},
                fmt::format("map {} has no row with a boss (an EnemyId below {})", mapId, ZombieRules::FirstSoldierId)};
    }
    // The row that names the boss is the one to mend, or the Zombie table.
    if (!GetZombieData(boss->EnemyId, BossFirstLevel)) {
        return {KeyOf<LevelEnemy>(), boss->Id,
                fmt::format("EnemyId {} has no row of the Zombie table at Level_id {}, the boss of map {}",
                            boss->EnemyId, BossFirstLevel, mapId)};
    }
    return {};
}

void DataManager::CheckTables() const {
    // A new profile's miner is one of the first characters, and a miner whose role is unknown plays the first.
    for (int id = 1; id <= PlayerSaveData::StartingRoles; ++id) {
        if (!GetCharacterById(id)) {
            Fatal(fmt::format("{}: there is no row with Id {}, a starting character", FileOf<Character>(), id));
        }
    }
    // A new profile opens the first map, and without it nobody can play. Another map that cannot be played is
    // refused when a match on it starts.
    if (const Lack lack = MapLacks(PlayerSaveData::FirstMap)) Fatal(lack.Line() + ", the first map");
    if (const std::size_t rows = RowsOf<Airdrop>().size(); rows < AirdropRows) {
        Fatal(fmt::format("{}: it has {} row{}, not the {} of the first balloon and the rest", FileOf<Airdrop>(), rows,
                          rows == 1 ? "" : "s", AirdropRows));
    }
}

void DataManager::InitTableConfig(Callback<int> complete) {
    TavoObjectMgr::LoadSummary(SummaryPath,
                               {WholeRun(), [complete] { complete(TavoObjectMgr::GetTotalObjectCount()); }});
}

void DataManager::InitTable(Callback<> oneTableLoaded) {
    for (const std::string& path : TavoObjectMgr::summary()->TavoObjectsPath)
        TavoObjectMgr::LoadObject(path, oneTableLoaded);
}

}  // namespace game
