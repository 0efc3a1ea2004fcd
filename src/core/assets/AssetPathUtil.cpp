/*
 * Declares the game's numbered pictures and hands out their keys. Each PictureAsk joins a path
 * pattern, a description and an AskValues, whose lambda lists the numbers that the data tables
 * hold. LevelsOf and TowersOf build such lists for towers, by level or by kind. The getters at the
 * end only apply an ask to a number and load nothing. The asks are constants of one source file,
 * built from top to bottom, so a shared list has to stand above the asks that use it.
 */
#include "core/assets/AssetPathUtil.h"

#include <array>
#include <set>

#include "data/DataManager.h"
#include "data/queries/Lookup.h"

namespace game::AssetPathUtil {
namespace {

using engine::AskValues;
using engine::FillsOf;
using engine::PictureAsk;

// The levels of a tower kind that its table prices, from 1 up to the first that it lacks.
template <class HasLevel>
AskValues LevelsOf(std::string_view from, HasLevel hasLevel) {
    // The lookup sits in a lambda because the constants below are built during static
    // initialization, when the tables need not be loaded yet.
    return {from, [hasLevel] {
                std::vector<int> levels;
                // Counting ends at the first gap: a table with levels 1, 2 and 4 yields 1 and 2.
                for (int level = 1; hasLevel(DataManager::Instance(), level); ++level) levels.push_back(level);
                return FillsOf(levels);
            }};
}

AskValues TowersOf(std::string_view from, std::initializer_list<TowerType> kinds) {
    // The kinds are copied into a vector because the array behind an initializer_list dies with
    // the full expression, while the lambda runs later.
    return {from, [kinds = std::vector<TowerType>(kinds)] {
                std::vector<int> codes;
                for (const TowerType type : kinds) {
                    const DataManager& data = DataManager::Instance();
                    // A kind of the Props table is looked up by its id alone. Any other kind has
                    // to have a level 1 row in the production table; a kind without its row is
                    // left out of the values.
                    if (TableOf(type) == TowerTable::Props ? data.GetPropsById(type) != nullptr
                                                           : data.GetProductionByIDLevel(type, 1) != nullptr) {
                        codes.push_back(Code(type));
                    }
                }
                return FillsOf(codes);
            }};
}

// Three asks below share this list, so a new row in the table calls for a full picture and both
// avatars.
const AskValues Characters{"the Id of each row of Character.csv", [] {
                               std::vector<int> ids;
                               for (const auto* row : RowsOf<Character>()) ids.push_back(row->Id);
                               return FillsOf(ids);
                           }};

// Character 7, for example, has the key that ends in `full_7.png`.
const PictureAsk FullPictureIcon{"Assets/Asset/Menu/Sprites/UICharacter/Role/Full/full_{0}.png",
                                 "the matching screen shows of a character", Characters};
const PictureAsk MainAvatarIcon{"Assets/Asset/Menu/Sprites/UICharacter/Role/Avatar/avatar_main_{0}.png",
                                "the menu shows of the player's character", Characters};
const PictureAsk AvatarIcon{"Assets/Asset/Menu/Sprites/UICharacter/Role/Avatar/avatar_{0}.png",
                            "a match shows of a miner's character", Characters};
const PictureAsk MonsterIcon{"Assets/Asset/Menu/Sprites/UICharacter/Monster/monster_{0}.png",
                             "the matching screen shows of a zombie that a map's waves bring",
                             {"each EnemyId of LevelEnemy.csv", [] {
                                  // An enemy can come in many waves, so a set keeps each id once:
                                  // rows with 3, 5 and 3 yield 3 and 5.
                                  std::set<int> ids;
                                  for (const auto* row : RowsOf<LevelEnemy>()) ids.insert(row->EnemyId);
                                  return FillsOf(ids);
                              }}};
const PictureAsk MapIcon{"Assets/Asset/Menu/Sprites/UIMap/map_{0}.png",
                         "the map page shows of a map",
                         {"the LevelId of each row of LevelValue.csv", [] {
                              std::vector<int> ids;
                              for (const auto* row : RowsOf<LevelValue>()) ids.push_back(row->LevelId);
                              return FillsOf(ids);
                          }}};
// The row that the lookup returns serves as the truth value, so the first level without a row ends
// the list.
const PictureAsk DoorIcon{
    "Assets/Asset/ComnRes/Building/Door/door_{0}.png", "a door shows at its level",
    LevelsOf("each level of Door.csv", [](const DataManager& data, int level) { return data.GetDoorByLevel(level); })};
// Guns and rocket guns share Gun.csv and are told apart by tower type, so each ask counts only the
// levels of its own type.
const PictureAsk GunIcon{"Assets/Asset/ComnRes/Building/Gun/gun_{0}.png", "a gun shows at its level",
                         LevelsOf("each level of BuildingId 301 in Gun.csv", [](const DataManager& data, int level) {
                             return data.GetGunByLevel(TowerType::GunTower, level);
                         })};
const PictureAsk RocketGunIcon{
    "Assets/Asset/ComnRes/Building/RocketGun/rocketGun_{0}.png", "a rocket gun shows at its level",
    LevelsOf("each level of BuildingId 304 in Gun.csv",
             [](const DataManager& data, int level) { return data.GetGunByLevel(TowerType::RocketGunTower, level); })};
const PictureAsk GeneratorIcon{
    "Assets/Asset/ComnRes/Building/Generator/generator_{0}.png", "a generator shows at its level",
    LevelsOf("each level of BuildingId 102 in Production.csv", [](const DataManager& data, int level) {
        return data.GetProductionByIDLevel(TowerType::GeneratorTower, level);
    })};
// Kept apart so that the panel picture and the map picture of the digging tower cover the same
// levels.
const AskValues DiggingLevels = LevelsOf(
    "each level of BuildingId 101 in Production.csv",
    [](const DataManager& data, int level) { return data.GetProductionByIDLevel(TowerType::DigTower, level); });
const PictureAsk MineIcon{"Assets/Asset/ComnRes/Building/Dig/mine_ui_{0}.png",
                          "the build panel shows of the digging tower at its level", DiggingLevels};
const PictureAsk MineOnTheMapIcon{"Assets/Asset/ComnRes/Building/Dig/mine_map_{0}.png",
                                  "the digging tower shows in its room at its level", DiggingLevels};
// These pictures are numbered by the tower's code and not by its level; the level 1 row only shows
// that the kind exists.
const PictureAsk MiningIcon{"Assets/Asset/ComnRes/Building/Mining/mining_{0}.png", "a mining tower shows",
                            TowersOf("each mining tower with a level 1 in Production.csv",
                                     {TowerType::Mining1Tower, TowerType::Mining2Tower, TowerType::Mining3Tower})};
// Numbered by tower code as well. The kinds are listed by hand, so a new tower of this table has
// to be added here to be among the values.
const PictureAsk PropIcon{"Assets/Asset/ComnRes/Building/Props/props_{0}.png", "a tower of the Props table shows",
                          TowersOf("each BuildingId of Props.csv that the game builds",
                                   {TowerType::ATMTower, TowerType::RepairStationTower, TowerType::RefrigeratorTower,
                                    TowerType::TrapTower, TowerType::ThornTower})};

// The position is the talent type that GetTalentTagIcon receives: 0 gives `upgrade_icon` and 4
// gives `digging_upgrade_speed`. Reordering the names would change the icon of a type.
constexpr std::array<std::string_view, 5> TalentTags{"upgrade_icon", "add_hp_icon", "reduce_harm_icon",
                                                     "restore_hp_icon", "digging_upgrade_speed"};
// This pattern is filled with a name instead of a number, so type 3 leads to
// `restore_hp_icon.png`.
const PictureAsk TalentTag{"Assets/Asset/Menu/Sprites/UITalent/{0}.png",
                           "the talent page shows beside a tower for a kind of talent",
                           {"each kind of talent", [] { return FillsOf(TalentTags); }}};

}  // namespace

Picture GetRoleFullPic(int roleId) {
    return FullPictureIcon(roleId);
}
Picture GetMainRoleAvatar(int roleId) {
    return MainAvatarIcon(roleId);
}
Picture GetRoleAvatar(int roleId) {
    return AvatarIcon(roleId);
}
Picture GetMonsterIcon(int monsterId) {
    return MonsterIcon(monsterId);
}
Picture GetMapIcon(int mapId) {
    return MapIcon(mapId);
}
Picture GetDoorIcon(int level) {
    return DoorIcon(level);
}
Picture GetGunIcon(int level) {
    return GunIcon(level);
}
Picture GetGeneratorIcon(int level) {
    return GeneratorIcon(level);
}
Picture GetRocketGun(int level) {
    return RocketGunIcon(level);
}
// Takes the code of the tower kind, unlike the getters above that take a level.
Picture GetMiningIcon(int buildingId) {
    return MiningIcon(buildingId);
}
Picture GetPropIcon(int buildingId) {
    return PropIcon(buildingId);
}
Picture GetMineIcon(int level) {
    return MineIcon(level);
}
Picture GetMineMapIcon(int level) {
    return MineOnTheMapIcon(level);
}

std::optional<Picture> GetTalentTagIcon(int type) {
    // ssize is signed, so `type` is compared without a conversion to unsigned. With five tags, 0
    // to 4 pass, while -1 and 5 give none, which SetSpriteIfAny shows as an empty image.
    if (type < 0 || type >= std::ssize(TalentTags)) return std::nullopt;
    return TalentTag(TalentTags[type]);
}

}  // namespace game::AssetPathUtil
