#pragma once

// The design tables, one list of columns each. Their rows are the CSV files of the same names in assets/tables/.

#include "data/tables/TavoTable.h"

// clang-format off

// The names of the tower kinds, for whoever edits the tables.
#define BUILDING_COLUMNS(C) \
    C(int, Id) C(int, BuildingId) C(std::string, BuildingName)

// A door level a row, keyed by the level.
#define DOOR_COLUMNS(C) \
    C(int, Id) C(int, BuildingId) C(int, LevelId) C(std::string, Name) C(int, Hp) C(int, Gold) C(int, Electric) \
    C(std::string, Describe) C(std::string, ResSprite)

// A level of a shooting tower a row. Distance is in tenths of a world unit and Area in hundredths; Upgrade is the
// generator level that the level asks for.
#define GUN_COLUMNS(C) \
    C(int, Id) C(int, BuildingId) C(int, LevelId) C(std::string, Name) C(int, Harm) C(int, Distance) C(int, Area) \
    C(int, Gold) C(int, Electric) C(int, RemoveGold) C(int, RemoveElectric) C(int, Upgrade) \
    C(std::string, Describe) C(std::string, ResSprite)

// A level of a producing tower a row. Mining and ProductionElectric are yields a second; Upgrade is the door level
// that the level asks for.
#define PRODUCTION_COLUMNS(C) \
    C(int, Id) C(int, BuildingId) C(int, LevelId) C(int, Mining) C(std::string, Name) C(int, Gold) \
    C(int, Electric) C(int, IfUpgrade) C(int, ProductionElectric) C(int, Upgrade) C(int, RemoveGold) \
    C(int, RemoveElectric) C(std::string, Describe) C(std::string, ResSprite)

// The towers without levels. Price and Remove are electricity; Result is the strength of the tower's effect.
#define PROPS_COLUMNS(C) \
    C(int, Id) C(int, BuildingId) C(std::string, Name) C(int, Price) C(int, Remove) C(int, Result) \
    C(std::string, Describe) C(std::string, ResSprite)

// A tower kind's highest level (MaxClass) and count in one room (MaxNumber) on the map LevelId.
#define LEVEL_BUILDING_COLUMNS(C) \
    C(int, Id) C(int, LevelId) C(int, BuildingId) C(int, MaxClass) C(int, MaxNumber)

// A map a row: its rewards, its length in seconds and its tile map. Id equals LevelId.
#define LEVEL_VALUE_COLUMNS(C) \
    C(int, Id) C(int, LevelId) C(int, SuccessGem) C(int, FailGem) C(int, SuccessExp) C(int, FailExp) \
    C(int, Duration) C(std::string, MapTileAsset)

// A room's picture on the minimap, stretched by WidthRadio and HeightRadio thousandths.
#define ROOM_COLUMNS(C) \
    C(int, Id) C(int, LevelId) C(int, RoomId) C(std::string, RoomPath) C(std::string, RoomAttackedPath) \
    C(int, WidthRadio) C(int, HeightRadio) C(int, SpecialNum) C(int, SpecialProgress)

// A map's boss (EnemyId below 200) and its waves: MaxNumberPer soldiers for each room at the second Interval.
#define LEVEL_ENEMY_COLUMNS(C) \
    C(int, Id) C(int, LevelId) C(int, EnemyId) C(int, MaxClass) C(int, MaxNumberPer) C(int, Interval)

// A zombie kind's strength at one boss level. Upgrade is the number of blows the boss strikes at the level below;
// AttackSpeed is the seconds between blows.
#define ZOMBIE_COLUMNS(C) \
    C(int, Id) C(int, Enemy_id) C(int, Level_id) C(int, Upgrade) C(int, Hp) C(int, Harm) C(int, AttackSpeed) \
    C(int, Speed)

// A soldier kind's size class, 1 to 3.
#define ENEMY_COLUMNS(C) \
    C(int, Id) C(int, Enemy_id) C(int, Enemy_size) C(std::string, ResSpine)

// The first balloon of a match, then every later one. Each full 10 of a Prob is one ticket in the draw; Repair is
// a number of generators.
#define AIRDROP_COLUMNS(C) \
    C(int, ID) C(int, Coin) C(int, CoinProb) C(int, Electrical) C(int, ElectricalProb) C(int, Repair) \
    C(int, RepairProb) C(int, DurTime)

// The share of players outlasted by someone who lost before the second Time, ascending.
#define PROPORTION_COLUMNS(C) \
    C(int, Id) C(int, Time) C(int, Proportions)

// The miners. Sex 1 is male; AiSpeed is how fast a robot walks; ResSpine is the rig.
#define CHARACTER_COLUMNS(C) \
    C(int, Id) C(int, CharacterId) C(std::string, CharacterName) C(int, Sex) C(int, Player) C(int, Speed) \
    C(int, AiSpeed) C(std::string, ResIcon) C(std::string, ResSpine)

// A player level a row: the experience it takes on top of the levels below, and the gems it pays.
#define CHARACTERLEVEL_COLUMNS(C) \
    C(int, Id) C(int, Exp) C(int, Rewards)

// The names that a new profile and the robots draw from.
#define NICKNAME_COLUMNS(C) \
    C(int, Id) C(std::string, Name)

// The talents that open at the player level LevelId, each cell "amount|price in gems" or empty.
#define TALENT_COLUMNS(C) \
    C(int, Id) C(int, LevelId) C(std::string, GunHarm) C(std::string, Door) C(std::string, Harm) \
    C(std::string, Repair) C(std::string, Mining)

// Named settings.
#define GLOBAL_COLUMNS(C) \
    C(int, Id) C(std::string, VarName) C(int, VarValue)

// The clips. Ids above 3000 are music; Loop 1 repeats.
#define SOUND_COLUMNS(C) \
    C(int, Id) C(std::string, Path) C(float, Volume) C(int, Loop)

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
