/*
 * Answers questions about maps, enemies, characters, rooms, sounds and nicknames by scanning the
 * loaded tables. Enemy queries build on one sorted list per map, from which the boss and the newly
 * met monsters are derived. Lookups of a single row give null when nothing matches, and the
 * helpers built on them turn that into 0 or an empty text. Global values differ in that a missing
 * one is also reported.
 */
#include <algorithm>

#include "battle/characters/ZombieRules.h"
#include "core/startup/GameManager.h"
#include "core/utils/ListEx.h"
#include "data/DataManager.h"
#include "data/queries/Lookup.h"
#include "engine/base/Faults.h"

namespace game {
namespace {

constexpr int FirstMap = 1;
constexpr int MonsterIdsAbove = 200;

const KeyAsk DroneStayRadius{"drone_stay_radius", "the drone keeps from the zombie it fights"};
const KeyAsk MinProtectTime{"min_protect_time", "the game reads at its start as its least time of protection"};

// Needs rows sorted by EnemyId, since it spots a duplicate by comparing with the last id kept. Ids
// 150, 201, 201, 203 give 201, 203.
std::vector<int> MonsterIds(const std::vector<const LevelEnemy::Row*>& sortedRows) {
    std::vector<int> ids;
    for (const auto* row : sortedRows) {
        if (row->EnemyId > MonsterIdsAbove && (ids.empty() || ids.back() != row->EnemyId)) ids.push_back(row->EnemyId);
    }
    return ids;
}

}  // namespace

std::vector<const LevelEnemy::Row*> DataManager::GetLevelEnemy(int mapId) const {
    auto rows = RowsOf<LevelEnemy>();
    std::erase_if(rows, [&](const auto* row) { return row->LevelId != mapId; });
    // Both the boss search and the removal of duplicate monster ids rely on this order. Being
    // stable, the sort keeps rows of the same enemy in table order.
    std::ranges::stable_sort(rows, {}, [](const auto* row) { return row->EnemyId; });
    return rows;
}

// With the rows in ascending order, the first match is the lowest boss id on the map. The pointer
// refers to the table's row, so it stays usable after the local list is gone.
const LevelEnemy::Row* DataManager::GetBoss(int mapId) const {
    const auto rows = GetLevelEnemy(mapId);
    const auto boss = std::ranges::find_if(
        rows, [](const LevelEnemy::Row* row) { return row->EnemyId < ZombieRules::FirstSoldierId; });
    return boss == rows.end() ? nullptr : *boss;
}

std::vector<const LevelEnemy::Row*> DataManager::GetPreLevelEnemy(int mapId) const {
    return GetLevelEnemy(mapId - 1);
}

// The first map has no earlier one to compare with and gives no list at all, which callers can
// tell from an empty list, meaning that nothing is new. Elsewhere, monsters 201 and 203 after a
// map with 201 leave 203. Just the map directly before counts, so a monster last met two maps ago
// is new again.
std::optional<std::vector<int>> DataManager::GetNewMonsterIdList(int mapId) const {
    if (mapId == FirstMap) return std::nullopt;
    std::vector<int> ids = MonsterIds(GetLevelEnemy(mapId));
    for (int met : MonsterIds(GetPreLevelEnemy(mapId))) std::erase(ids, met);
    return ids;
}

const Zombie::Row* DataManager::GetZombieData(int enemyId, int level) const {
    return FirstRow<Zombie>([&](const auto& row) { return row.Enemy_id == enemyId && row.Level_id == level; });
}

const Enemy::Row* DataManager::GetEnemy(int enemyId) const {
    return FirstRow<Enemy>([&](const auto& row) { return row.Enemy_id == enemyId; });
}

int DataManager::GetGlobalValue(const engine::Asked<KeyAsk>& key) const {
    const auto* found = FirstRow<Global>([&](const auto& row) { return row.VarName == key.Name(); });
    if (found) return found->VarValue;
    // A missing key does not stop the game: it is reported, and the caller goes on with 0.
    engine::Faults::Report("tables", engine::ContentFault(key.In(), *key.GetAsk().Missing(key.In(), key.Name())));
    return 0;
}

// The tables must be loaded by now, or both lookups fail and the two settings become 0.
void DataManager::InitGlobal() const {
    GameManager::Drone_stay_radius = GetGlobalValue(DroneStayRadius);
    GameManager::Min_protect_time = GetGlobalValue(MinProtectTime);
}

const LevelValue::Row* DataManager::GetLevelDuration(int mapId) const {
    return FirstRow<LevelValue>([&](const auto& row) { return row.LevelId == mapId; });
}

// A map without a row pays 0, whether the match was won or lost.
int DataManager::GetLevelReward(int mapId, bool win) const {
    const auto* row = GetLevelDuration(mapId);
    if (!row) return 0;
    return win ? row->SuccessGem : row->FailGem;
}

std::string DataManager::GetMapTileAssetPath(int mapId) const {
    const auto* row = GetLevelDuration(mapId);
    return row ? row->MapTileAsset : std::string();
}

std::vector<int> DataManager::GetMapMapIdList() const {
    std::vector<int> ids;
    for (const auto* row : RowsOf<LevelValue>()) ids.push_back(row->LevelId);
    return ids;
}

std::vector<const Character::Row*> DataManager::GetCharacterList() const {
    return RowsOf<Character>();
}

std::vector<int> DataManager::GetCharacterIdList() const {
    std::vector<int> ids;
    for (const auto* row : GetCharacterList()) ids.push_back(row->Id);
    return ids;
}

const Character::Row* DataManager::GetCharacterById(int id) const {
    return FirstRow<Character>([&](const auto& row) { return row.Id == id; });
}

const Room::Row* DataManager::GetRoomData(int mapId, int roomId) const {
    return FirstRow<Room>([&](const auto& row) { return row.LevelId == mapId && row.RoomId == roomId; });
}

std::string DataManager::GetRandomNickname() const {
    const auto names = GetRandomNicknameList(1);
    // The list is empty when the Nickname table has no rows, and front() must not be called on it
    // then.
    return names.empty() ? std::string() : names.front();
}

int DataManager::GetNicknameCount() const {
    return static_cast<int>(RowsOf<Nickname>().size());
}

std::vector<std::string> DataManager::GetRandomNicknameList(int count, const std::string& exclude) const {
    std::vector<std::string> names;
    for (const auto* row : RowsOf<Nickname>()) names.push_back(row->Name);
    // The excluded name has to go before the draw, so that it does not take up one of the drawn
    // places. An empty exclude leaves the list as it is.
    if (auto found = std::ranges::find(names, exclude); !exclude.empty() && found != names.end()) names.erase(found);
    return ListEx::TakeRandomCount(names, count);
}

const Sound::Row* DataManager::GetSoundById(int id) const {
    return FirstRow<Sound>([&](const auto& row) { return row.Id == id; });
}

}  // namespace game
