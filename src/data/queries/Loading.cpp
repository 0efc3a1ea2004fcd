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

// The table's file, as the loader names it.
template <class Table>
std::string FileOf() {
    return Assets::Path(fmt::format("tables/{}.csv", Table::ObjectName)).string();
}

}  // namespace

std::string DataManager::MapLacks(int mapId) const {
    if (!GetLevelDuration(mapId))
        return fmt::format("{}: there is no row with LevelId {}", FileOf<LevelValue>(), mapId);
    const auto enemies = GetLevelEnemy(mapId);
    const auto boss = std::ranges::find_if(
        enemies, [](const LevelEnemy::Row* row) { return row->EnemyId < ZombieRules::FirstSoldierId; });
    if (boss == enemies.end()) {
        return fmt::format("{}: map {} has no row with a boss (an EnemyId below {})", FileOf<LevelEnemy>(), mapId,
                           ZombieRules::FirstSoldierId);
    }
    if (!GetZombieData((*boss)->EnemyId, BossFirstLevel)) {
        return fmt::format("{}: there is no row with Enemy_id {} and Level_id {}, the boss of map {}", FileOf<Zombie>(),
                           (*boss)->EnemyId, BossFirstLevel, mapId);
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
    if (const std::string lack = MapLacks(PlayerSaveData::FirstMap); !lack.empty()) Fatal(lack + ", the first map");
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
