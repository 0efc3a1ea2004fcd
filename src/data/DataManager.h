#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Prelude.h"
#include "core/Singleton.h"
#include "data/Pay.h"
#include "data/TowerType.h"
#include "data/profile/TalentInfo.h"
#include "data/tables/TableAsks.h"
#include "data/tables/Tables.h"
#include "engine/render/PictureAsk.h"
#include "engine/assets/Localization.h"

namespace game {

// Answers every question about the design tables. It keeps nothing: each answer is made from the loaded tables when
// asked. A row that is not there is null; a row that is there stays valid for the whole run.
// The bodies are in queries/, a file for each heading below.
class DataManager : public Singleton<DataManager> {
public:
    // Loading. A summary or table that cannot be read ends the start.

    // Loads the summary and reports how many tables it lists.
    void InitTableConfig(Callback<int> complete = {});
    // Loads every listed table and reports each. Call it once InitTableConfig has reported.
    void InitTable(Callback<> oneTableLoaded);
    // Once every table is loaded: ends the start, naming the file and the row, when a table lacks a row that the
    // game falls back to or cannot do without.
    void CheckTables() const;
    // What the tables lack for a match on that map: its row, its boss, the boss's first level.
    struct Lack {
        std::string table;         // the key of the table at fault, such as "tables/LevelEnemy.csv"
        std::optional<int> rowId;  // the Id of its row that refers to what is missing, where one does
        std::string why;

        explicit operator bool() const { return !why.empty(); }
        // "FILE: WHY", with the row where one refers.
        std::string Line() const;
    };
    // Nothing when the tables have it all.
    Lack MapLacks(int mapId) const;

    // Prices. A level without a row gives an empty Pay.

    Pay GetDefaultPay(TowerType type) const;
    // What it costs to reach `curLevel`; level 1 is building the tower.
    Pay GetLevelUpPay(TowerType type, int curLevel) const;
    Pay GetProductionCreateCondition(TowerType type, int level) const;
    Pay GetPropsCreateCondition(TowerType type) const;
    Pay GetDoorCreateCondition(int level) const;
    Pay GetGunCreateCondition(TowerType type, int level) const;
    Pay GetRemoveResources(TowerType type, int curLevel) const;
    Pay GetProductionRemoveResources(TowerType type, int level) const;
    Pay GetPropsRemoveResources(TowerType type) const;
    Pay GetGunRemoveResources(TowerType type, int level) const;
    // What the user's room has space for and this purse buys: coin prices first, each group cheapest first.
    // Never empty: the gun stands in.
    std::vector<TowerType> GetCanPayTowerTypes(int coin, int elect) const;
    const LevelBuilding::Row* GetLevelBuildingData(int mapId, TowerType type) const;
    const Door::Row* GetDoorByLevel(int level) const;
    const Production::Row* GetProductionByIDLevel(TowerType type, int level) const;
    const Gun::Row* GetGunByLevel(TowerType type, int level) const;
    const Props::Row* GetPropsById(TowerType type) const;

    // Texts and pictures.

    // The kind's name at level 1, "Level N" above it.
    std::string GetName(TowerType type, int curLevel) const;
    std::string GetDescribe(TowerType type, int curLevel) const;
    std::string GetProductionDesc(TowerType type, int level) const;
    std::string GetDoorDesc(TowerType type, int level) const;
    std::string GetGunDesc(TowerType type, int level) const;
    std::string GetPropsDesc(TowerType type) const;
    // Adds the line "term: value" unless the value is 0 or less.
    void AppendDesc(const engine::Asked<engine::TermAsk>& term, float value, std::string& builder) const;

    std::string GetHighLightText(const std::string& text) const;
    // Turns each written-out backslash-n into a line feed.
    std::string Replace(std::string text) const;
    // The picture for panels; none for the drone.
    std::optional<engine::Asked<engine::PictureAsk>> GetIconPath(TowerType type, int level) const;
    // The picture on the map.
    std::optional<engine::Asked<engine::PictureAsk>> GetSpritePath(TowerType type, int level) const;

    // Maps, enemies and characters.

    // By ascending EnemyId, so the boss comes first.
    std::vector<const LevelEnemy::Row*> GetLevelEnemy(int mapId) const;
    std::vector<const LevelEnemy::Row*> GetPreLevelEnemy(int mapId) const;
    // The row of the map's boss, its first of a boss's EnemyId; none where the map names no boss.
    const LevelEnemy::Row* GetBoss(int mapId) const;
    // The soldier kinds that the map before does not send; nothing on the first map.
    std::optional<std::vector<int>> GetNewMonsterIdList(int mapId) const;
    const Zombie::Row* GetZombieData(int enemyId, int level) const;
    const Enemy::Row* GetEnemy(int enemyId) const;
    // 0 for a name that the table lacks, told as a fault of the table.
    int GetGlobalValue(const engine::Asked<KeyAsk>& key) const;
    // Reads the values of Global.csv that the match plays by.
    void InitGlobal() const;
    const LevelValue::Row* GetLevelDuration(int mapId) const;
    // Gems; 0 for an unknown map.
    int GetLevelReward(int mapId, bool win) const;
    std::string GetMapTileAssetPath(int mapId) const;
    std::vector<int> GetMapMapIdList() const;
    std::vector<const Character::Row*> GetCharacterList() const;
    std::vector<int> GetCharacterIdList() const;
    const Character::Row* GetCharacterById(int id) const;
    const Room::Row* GetRoomData(int mapId, int roomId) const;
    std::string GetRandomNickname() const;
    int GetNicknameCount() const;
    std::vector<std::string> GetRandomNicknameList(int count, const std::string& exclude = {}) const;
    const Sound::Row* GetSoundById(int id) const;

    // The talent tree.

    std::vector<TalentItemData> GetAllTalentInfo() const;
    // Adds the talent of a cell "amount|price": a high one to the tree's last row, a normal one as a new row.
    void CreateTalentInfo(const std::string& cell, TalentAttributeType attribute, TowerType tower, int levelId,
                          std::vector<TalentItemData>& tree) const;
    void InitId(std::vector<TalentItemData>& tree) const;
    // The ids of the first and the last normal talent.
    std::pair<int, int> GetNormalTalentFLId() const;
    std::optional<TalentInfo> GetLastNormalTalent() const;
    std::optional<TalentInfo> GetFirstHighTalent() const;
};

}  // namespace game
