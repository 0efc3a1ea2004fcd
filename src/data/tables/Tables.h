#pragma once

// The design tables, one list of columns each. Their rows are the CSV files of the same names in assets/tables/.

#include "data/tables/TavoTable.h"

// clang-format off

// Each column is declared with what its cells may hold, in the words of ColumnRules.h; the game's reader refuses a
// cell outside it, naming the file, the line and the column.

// The names of the tower kinds, for whoever edits the tables.
#define BUILDING_COLUMNS(C) \
    C(int, Id, Any) C(int, BuildingId, Any) C(std::string, BuildingName, Any)

// A door level a row, keyed by the level.
#define DOOR_COLUMNS(C) \
    C(int, Id, Level) C(int, BuildingId, Any) C(int, LevelId, Any) C(std::string, Name, Any) C(int, Hp, Health) \
    C(int, Gold, Amount) C(int, Electric, Amount) C(std::string, Describe, Any) C(std::string, ResSprite, Any)

// A level of a shooting tower a row. Distance is in tenths of a world unit and Area in hundredths, both up to 100
// units, past the width of any map; Upgrade is the generator level that the level asks for.
#define GUN_COLUMNS(C) \
    C(int, Id, Any) C(int, BuildingId, Any) C(int, LevelId, Level) C(std::string, Name, Any) C(int, Harm, Amount) \
    C(int, Distance, Between(0, 1000)) C(int, Area, Between(0, 10000)) C(int, Gold, Amount) \
    C(int, Electric, Amount) C(int, RemoveGold, Amount) C(int, RemoveElectric, Amount) C(int, Upgrade, LevelAsked) \
    C(std::string, Describe, Any) C(std::string, ResSprite, Any)

// A level of a producing tower a row. Mining and ProductionElectric are yields a second; Upgrade is the door level
// that the level asks for.
#define PRODUCTION_COLUMNS(C) \
    C(int, Id, Any) C(int, BuildingId, Any) C(int, LevelId, Level) C(int, Mining, Amount) \
    C(std::string, Name, Any) C(int, Gold, Amount) C(int, Electric, Amount) C(int, IfUpgrade, Any) \
    C(int, ProductionElectric, Amount) C(int, Upgrade, LevelAsked) C(int, RemoveGold, Amount) \
    C(int, RemoveElectric, Amount) C(std::string, Describe, Any) C(std::string, ResSprite, Any)

// The towers without levels. Price and Remove are electricity; Result is the strength of the tower's effect.
#define PROPS_COLUMNS(C) \
    C(int, Id, Any) C(int, BuildingId, Any) C(std::string, Name, Any) C(int, Price, Amount) C(int, Remove, Amount) \
    C(int, Result, Percent) C(std::string, Describe, Any) C(std::string, ResSprite, Any)

// A tower kind's highest level (MaxClass) and count in one room (MaxNumber, 0 for none) on the map LevelId. The
// table of the kind has a row for every level up to its highest MaxClass.
#define LEVEL_BUILDING_COLUMNS(C) \
    C(int, Id, Any) C(int, LevelId, MapId) C(int, BuildingId, Any) C(int, MaxClass, Level) \
    C(int, MaxNumber, Between(0, 99))

// A map a row: its rewards, its length in seconds and its tile map. Id equals LevelId, and every map has an entry
// in every profile.
#define LEVEL_VALUE_COLUMNS(C) \
    C(int, Id, MapId) C(int, LevelId, MapId) C(int, SuccessGem, Kept(ProfileBounds::Gems)) \
    C(int, FailGem, Kept(ProfileBounds::Gems)) C(int, SuccessExp, Kept(ProfileBounds::Exp)) \
    C(int, FailExp, Kept(ProfileBounds::Exp)) C(int, Duration, Between(1, LongestMatch)) \
    C(std::string, MapTileAsset, Path)

// A room's picture on the minimap, stretched by WidthRadio and HeightRadio thousandths.
#define ROOM_COLUMNS(C) \
    C(int, Id, Any) C(int, LevelId, MapId) C(int, RoomId, Any) C(std::string, RoomPath, Path) \
    C(std::string, RoomAttackedPath, Path) C(int, WidthRadio, Between(1, 10000)) \
    C(int, HeightRadio, Between(1, 10000)) C(int, SpecialNum, Any) C(int, SpecialProgress, Any)

// A map's boss (EnemyId below 200) and its waves: MaxNumberPer soldiers for each room at the second Interval, which
// is from 1 to below the map's Duration. Every soldier of a wave is made, and listed before; the rows of one second together
// send at most MostSoldiersAWave.
#define LEVEL_ENEMY_COLUMNS(C) \
    C(int, Id, Any) C(int, LevelId, MapId) C(int, EnemyId, EnemyKind) C(int, MaxClass, Any) \
    C(int, MaxNumberPer, Between(0, MostSoldiersAWave)) C(int, Interval, MatchSecond)

// A zombie kind's strength at one boss level. Upgrade is the number of blows the boss strikes at the level below;
// AttackSpeed is the seconds between blows, counted in ticks; the game takes 0 for 1 in both. Each point of Speed
// is 0.35 world units a second.
#define ZOMBIE_COLUMNS(C) \
    C(int, Id, Any) C(int, Enemy_id, EnemyKind) C(int, Level_id, Level) C(int, Upgrade, Between(0, MostAmount)) \
    C(int, Hp, Health) C(int, Harm, Amount) C(int, AttackSpeed, Between(0, 3600)) C(int, Speed, Between(0, 100))

// A soldier kind's size class, 1 to 3; any other leaves the soldier as its template made it.
#define ENEMY_COLUMNS(C) \
    C(int, Id, Any) C(int, Enemy_id, EnemyKind) C(int, Enemy_size, Any) C(std::string, ResSpine, Path)

// The first balloon of a match, then every later one, DurTime seconds apart. Repair is a number of generators.
#define AIRDROP_COLUMNS(C) \
    C(int, ID, Any) C(int, Coin, Amount) C(int, CoinProb, Chance) C(int, Electrical, Amount) \
    C(int, ElectricalProb, Chance) C(int, Repair, Amount) C(int, RepairProb, Chance) \
    C(int, DurTime, Between(1, LongestMatch))

// The share in percent of players outlasted by someone who lost before the second Time, ascending.
#define PROPORTION_COLUMNS(C) \
    C(int, Id, Any) C(int, Time, Any) C(int, Proportions, Between(0, 100))

// The miners. Sex 1 is male; each point of AiSpeed is 0.4 world units a second of a robot's walk; ResSpine is the
// rig.
#define CHARACTER_COLUMNS(C) \
    C(int, Id, Any) C(int, CharacterId, Any) C(std::string, CharacterName, Any) C(int, Sex, Any) C(int, Player, Any) \
    C(int, Speed, Any) C(int, AiSpeed, Between(0, 100)) C(std::string, ResIcon, Path) C(std::string, ResSpine, Path)

// A player level a row: the experience it takes on top of the levels below, and the gems it pays.
#define CHARACTERLEVEL_COLUMNS(C) \
    C(int, Id, PlayerLevel) C(int, Exp, Amount) C(int, Rewards, Kept(ProfileBounds::Gems))

// The names that a new profile and the robots draw from.
#define NICKNAME_COLUMNS(C) \
    C(int, Id, Any) C(std::string, Name, Readable(ProfileBounds::NicknameBytes))

// The talents that open at the player level LevelId, each cell "amount|price in gems" or empty.
#define TALENT_COLUMNS(C) \
    C(int, Id, Any) C(int, LevelId, Kept(ProfileBounds::Level)) C(std::string, GunHarm, TalentCell) \
    C(std::string, Door, TalentCell) C(std::string, Harm, TalentCell) C(std::string, Repair, TalentCell) \
    C(std::string, Mining, TalentCell)

// Named settings: the drone's distance from its target in world units, and a time that nothing uses.
#define GLOBAL_COLUMNS(C) \
    C(int, Id, Any) C(std::string, VarName, Any) C(int, VarValue, Between(0, 1000))

// The clips. Ids above 3000 are music; Loop 1 repeats, any other plays once.
#define SOUND_COLUMNS(C) \
    C(int, Id, Any) C(std::string, Path, Path) C(float, Volume, Between(0, 1)) C(int, Loop, Any)

#define ALL_TABLES(TABLE) \
    TABLE(Building, BUILDING_COLUMNS) TABLE(Door, DOOR_COLUMNS) TABLE(Gun, GUN_COLUMNS) \
    TABLE(Production, PRODUCTION_COLUMNS) TABLE(Props, PROPS_COLUMNS) \
    TABLE(LevelBuilding, LEVEL_BUILDING_COLUMNS) TABLE(LevelValue, LEVEL_VALUE_COLUMNS) TABLE(Room, ROOM_COLUMNS) \
    TABLE(LevelEnemy, LEVEL_ENEMY_COLUMNS) TABLE(Zombie, ZOMBIE_COLUMNS) TABLE(Enemy, ENEMY_COLUMNS) \
    TABLE(Airdrop, AIRDROP_COLUMNS) TABLE(Proportion, PROPORTION_COLUMNS) TABLE(Character, CHARACTER_COLUMNS) \
    TABLE(characterlevel, CHARACTERLEVEL_COLUMNS) TABLE(Nickname, NICKNAME_COLUMNS) TABLE(Talent, TALENT_COLUMNS) \
    TABLE(Global, GLOBAL_COLUMNS) TABLE(Sound, SOUND_COLUMNS)

// clang-format on

namespace game {

ALL_TABLES(DECLARE_TABLE)

// An empty table of the class with this name, or null.
std::shared_ptr<TavoTable> MakeTable(std::string_view name);

}  // namespace game
