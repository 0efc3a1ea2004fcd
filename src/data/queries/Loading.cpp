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
[[noreturn]] void Lacks(const std::string& what) {
    Fatal(fmt::format("{}: {}", Assets::Path(fmt::format("tables/{}.csv", Table::ObjectName)).string(), what));
}

}  // namespace

void DataManager::CheckTables() const {
    // A new profile's miner is one of the first characters, and a miner whose role is unknown plays the first.
    for (int id = 1; id <= PlayerSaveData::StartingRoles; ++id) {
        if (!GetCharacterById(id))
            Lacks<Character>(fmt::format("there is no row with Id {}, a starting character", id));
    }
    // A new profile opens the first map; a profile with no open map is taken for a damaged one.
    if (!GetLevelDuration(PlayerSaveData::FirstMap)) {
        Lacks<LevelValue>(fmt::format("there is no row with LevelId {}, the first map", PlayerSaveData::FirstMap));
    }
    for (const auto* map : RowsOf<LevelValue>()) {
        const auto enemies = GetLevelEnemy(map->LevelId);
        const auto boss = std::ranges::find_if(
            enemies, [](const LevelEnemy::Row* row) { return row->EnemyId < ZombieRules::FirstSoldierId; });
        if (boss == enemies.end()) {
            Lacks<LevelEnemy>(fmt::format("map {} has no row with a boss (an EnemyId below {})", map->LevelId,
                                          ZombieRules::FirstSoldierId));
        }
        if (!GetZombieData((*boss)->EnemyId, BossFirstLevel)) {
            Lacks<Zombie>(fmt::format("there is no row with Enemy_id {} and Level_id {}, the boss of map {}",
                                      (*boss)->EnemyId, BossFirstLevel, map->LevelId));
        }
    }
    if (RowsOf<Airdrop>().size() < AirdropRows) {
        Lacks<Airdrop>(
            fmt::format("there are fewer than {} rows, one for the first balloon and one for the rest", AirdropRows));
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
