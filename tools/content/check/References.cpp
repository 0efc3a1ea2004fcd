// What the tables name elsewhere: rigs, pictures, sounds and templates by key, maps and rows of other tables by id;
// and the rows and pictures that the game asks for by an id of theirs.

#include "battle/characters/ZombieRules.h"
#include "battle/map/plan/MapPlan.h"
#include "content/check/Checks.h"
#include "content/check/Lines.h"
#include "content/check/Refusal.h"
#include "core/assets/AssetPathUtil.h"
#include "core/sound/SoundManager.h"
#include "data/DataManager.h"
#include "data/queries/Lookup.h"
#include "data/tables/Tables.h"
#include "engine/animation/Rig.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace game::check {
namespace {

// An asset that the game loads by the key: it must load as that kind.
template <class Kind, class Table>
void ExpectAsset(const Reading& reading, std::size_t row, std::string_view column, const std::string& key,
                 std::string_view kind) {
    const std::string why = fmt::format("{} names {}, which is no {}", column, key, kind);
    bool loaded = false;
    reading.Run(
        KeyOf<Table>(), [&] { loaded = engine::Assets::StaysInside(key) && engine::Assets::Get<Kind>(key); },
        [&](const std::string&) {
            return fmt::format("{}: line {}, {}", reading.Name(KeyOf<Table>()), LineOf(KeyOf<Table>(), row), why);
        });
    if (!loaded) RefuseRow<Table>(reading, row, why);
}

template <class Table>
void ExpectPicture(const Reading& reading, std::size_t row, const std::string& what, const std::string& key) {
    if (!engine::Sprite::Exists(key)) RefuseRow<Table>(reading, row, fmt::format("{} has no picture {}", what, key));
}

template <class Table>
void ExpectTemplate(const Reading& reading, std::size_t row, const std::string& what, const std::string& key) {
    if (!engine::Template::Exists(key)) {
        RefuseRow<Table>(reading, row, fmt::format("{} names {}, which is no template", what, key));
    }
}

// A row of a table that names a map by its LevelId.
template <class Table>
void ExpectMaps(const Reading& reading) {
    const auto& levels = Rows<Table>().LevelId;
    for (std::size_t row = 0; row < levels.size(); ++row) {
        if (DataManager::Instance().GetLevelDuration(levels[row])) continue;
        // A map with its plan is one that the LevelValue table has lost, not a slip in this row.
        const std::string plan = MapPlan::KeyOf(levels[row]);
        if (std::filesystem::is_regular_file(engine::Assets::Path(plan))) {
            reading.Refuse(KeyOf<LevelValue>(),
                           fmt::format("no row has LevelId {}, the map of {}, which {} line {} refers to", levels[row],
                                       reading.Name(plan), reading.Name(KeyOf<Table>()), LineOf(KeyOf<Table>(), row)));
        }
        RefuseRow<Table>(reading, row, fmt::format("LevelId {} is no map of the LevelValue table", levels[row]));
    }
}

void CheckCastAndSounds(const Reading& reading) {
    const auto& characters = Rows<Character>();
    for (std::size_t row = 0; row < characters.Id.size(); ++row) {
        ExpectAsset<engine::Rig, Character>(reading, row, "ResSpine", characters.ResSpine[row], "rig");
        const std::string what = fmt::format("character {}", characters.Id[row]);
        ExpectPicture<Character>(reading, row, what, AssetPathUtil::GetRoleAvatar(characters.Id[row]));
        ExpectPicture<Character>(reading, row, what, AssetPathUtil::GetMainRoleAvatar(characters.Id[row]));
        ExpectPicture<Character>(reading, row, what, AssetPathUtil::GetRoleFullPic(characters.Id[row]));
    }
    const auto& enemies = Rows<Enemy>();
    for (std::size_t row = 0; row < enemies.Id.size(); ++row) {
        ExpectAsset<engine::Rig, Enemy>(reading, row, "ResSpine", enemies.ResSpine[row], "rig");
        ExpectTemplate<Enemy>(reading, row, fmt::format("Enemy_id {}", enemies.Enemy_id[row]),
                              fmt::format("Assets/Asset/GameComn/Prefab/Zombie_{}.prefab", enemies.Enemy_id[row]));
    }
    const auto& sounds = Rows<Sound>();
    for (std::size_t row = 0; row < sounds.Id.size(); ++row) {
        ExpectAsset<engine::AudioClip, Sound>(reading, row, "Path",
                                              "Assets/Asset/GameComn/Audio/" + sounds.Path[row] + ".ogg", "sound");
    }
    // Without its row the game plays no sound there, and says nothing.
    for (const int id : SoundManager::PlayedIds) {
        if (!DataManager::Instance().GetSoundById(id)) {
            reading.Refuse(KeyOf<Sound>(), fmt::format("there is no row with Id {}, a sound that the game plays", id));
        }
    }
}

void CheckMapRows(const Reading& reading) {
    const auto& maps = Rows<LevelValue>();
    for (std::size_t row = 0; row < maps.Id.size(); ++row) {
        ExpectTemplate<LevelValue>(reading, row, "MapTileAsset", maps.MapTileAsset[row]);
        ExpectPicture<LevelValue>(reading, row, fmt::format("LevelId {}", maps.LevelId[row]),
                                  AssetPathUtil::GetMapIcon(maps.LevelId[row]));
        // The game's own reason, as a match on that map would log it, at the line of the row that refers.
        if (const DataManager::Lack lack = DataManager::Instance().MapLacks(maps.LevelId[row])) {
            // Only the waves' rows refer to what a map lacks.
            if (lack.rowId && lack.table == KeyOf<LevelEnemy>())
                RefuseRow<LevelEnemy>(reading, RowIndex<LevelEnemy>(*lack.rowId), lack.why);
            reading.Refuse(lack.table,
                           lack.rowId ? fmt::format("the row with Id {}, {}", *lack.rowId, lack.why) : lack.why);
        }
    }
    ExpectMaps<LevelBuilding>(reading);
    ExpectMaps<LevelEnemy>(reading);
    ExpectMaps<Room>(reading);

    const auto& rooms = Rows<Room>();
    for (std::size_t row = 0; row < rooms.Id.size(); ++row) {
        ExpectPicture<Room>(reading, row, "RoomPath", rooms.RoomPath[row]);
        if (!rooms.RoomAttackedPath[row].empty())
            ExpectPicture<Room>(reading, row, "RoomAttackedPath", rooms.RoomAttackedPath[row]);
    }

    const auto& buildings = Rows<LevelBuilding>();
    const auto& kinds = Rows<Building>().BuildingId;
    for (std::size_t row = 0; row < buildings.Id.size(); ++row) {
        const int kind = buildings.BuildingId[row];
        if (std::ranges::find(kinds, kind) != kinds.end()) continue;
        // A kind of the game's own is one that the Building table has lost.
        if (TableOf(static_cast<TowerType>(kind)) != TowerTable::None) {
            reading.Refuse(KeyOf<Building>(),
                           fmt::format("no row has BuildingId {}, a tower that map {} offers ({} line {})", kind,
                                       buildings.LevelId[row], reading.Name(KeyOf<LevelBuilding>()),
                                       LineOf(KeyOf<LevelBuilding>(), row)));
        }
        RefuseRow<LevelBuilding>(reading, row, fmt::format("BuildingId {} is no tower of the Building table", kind));
    }
}

// Every soldier of a map's waves fights at every level of its boss.
void CheckWaves(const Reading& reading) {
    const auto& waves = Rows<LevelEnemy>();
    const DataManager& data = DataManager::Instance();
    for (std::size_t row = 0; row < waves.Id.size(); ++row) {
        const int enemy = waves.EnemyId[row], map = waves.LevelId[row];
        // A kind that no table knows is a slip in this row: it asks for no picture to be drawn.
        const auto& zombies = Rows<Zombie>().Enemy_id;
        if (!data.GetEnemy(enemy) && std::ranges::find(zombies, enemy) == zombies.end()) {
            RefuseRow<LevelEnemy>(reading, row,
                                  fmt::format("EnemyId {0} is no zombie kind: neither the Enemy table nor the Zombie "
                                              "table has a row with Enemy_id {0}",
                                              enemy));
        }
        ExpectPicture<LevelEnemy>(reading, row, fmt::format("EnemyId {}", enemy), AssetPathUtil::GetMonsterIcon(enemy));
        if (enemy < ZombieRules::FirstSoldierId) continue;
        // A kind that the tables know but lack a row of is named where the row should stand, with the wave that
        // asks for it.
        const std::string wave = fmt::format("map {} ({} line {})", map, reading.Name(KeyOf<LevelEnemy>()),
                                             LineOf(KeyOf<LevelEnemy>(), row));
        if (!data.GetEnemy(enemy)) {
            reading.Refuse(KeyOf<Enemy>(),
                           fmt::format("no row has Enemy_id {}, a soldier of the waves of {}", enemy, wave));
        }
        const LevelEnemy::Row* boss = data.GetBoss(map);
        for (int level = 1; boss && data.GetZombieData(boss->EnemyId, level); ++level) {
            if (!data.GetZombieData(enemy, level)) {
                reading.Refuse(KeyOf<Zombie>(),
                               fmt::format("no row has Enemy_id {} at Level_id {}, which the soldiers of {} need at "
                                           "level {} of its boss",
                                           enemy, level, wave, level));
            }
        }
    }
}

}  // namespace

// Each kind of talent shows its tag beside its tower.
void CheckTalentTags(const Reading& reading) {
    for (int type = 0; type <= static_cast<int>(TalentAttributeType::MiningIncome); ++type) {
        if (const std::string tag = AssetPathUtil::GetTalentTagIcon(type); !engine::Sprite::Exists(tag)) {
            throw Refusal(fmt::format("{}: no sheet draws the picture {}, which the game's talent page asks for",
                                      reading.SourceFolder("art"), tag));
        }
    }
}

void CheckTableReferences(const Reading& reading) {
    CheckCastAndSounds(reading);
    CheckTalentTags(reading);
    CheckMapRows(reading);
    CheckWaves(reading);
}

}  // namespace game::check
