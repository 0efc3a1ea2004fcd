#include "data/tables/Tables.h"

#include <limits>
#include <map>

#include "data/profile/ProfileBounds.h"

namespace game {
namespace {

using Rule = TavoTable::Rule;
constexpr Rule::Kind Range = Rule::Kind::Range, Key = Rule::Kind::Key, TalentCell = Rule::Kind::Talent,
                     Readable = Rule::Kind::Text;
namespace Bounds = ProfileBounds;

// Prices, yields, health, damage and experience: never negative, and small enough that what the game makes of them
// fits an int: a level's health with every talent on it, the thorns' share of the boss's health, a player's
// experience over every level, a purse over a whole match.
constexpr double Amount = 1'000'000;
// Shares in percent that the game multiplies by an amount.
constexpr double Percent = 1000;
constexpr double NoLeast = std::numeric_limits<int>::min();
// Map ids and player levels are counted up to the highest one by one, and the game looks at the one before a map.
constexpr double Ids = 1000;

// What goes into the profile, as it is or added up, is held to what the profile reader takes, so that the game
// never writes a profile that it refuses at the next start.
constexpr Rule Kept(std::string_view column, Bounds::Span span) {
    return {column, Range, static_cast<double>(span.low), static_cast<double>(span.high)};
}
constexpr Rule TalentRule(std::string_view column) {
    return {column, TalentCell, 0, Bounds::TalentEffect.high, Bounds::Gems.high};
}
// A talent cell is checked from 0 on.
static_assert(Bounds::TalentEffect.low == 0 && Bounds::Gems.low == 0);

std::vector<Rule> RulesOf(std::string_view table) {
    static const std::map<std::string_view, std::vector<Rule>> rules{
        {"Door", {{"Hp", Range, 0, Amount}, {"Gold", Range, 0, Amount}, {"Electric", Range, 0, Amount}}},
        {"Gun",
         {{"Harm", Range, 0, Amount},
          {"Gold", Range, 0, Amount},
          {"Electric", Range, 0, Amount},
          {"RemoveGold", Range, 0, Amount},
          {"RemoveElectric", Range, 0, Amount}}},
        {"Production",
         {{"Mining", Range, 0, Amount},
          {"Gold", Range, 0, Amount},
          {"Electric", Range, 0, Amount},
          {"ProductionElectric", Range, 0, Amount},
          {"RemoveGold", Range, 0, Amount},
          {"RemoveElectric", Range, 0, Amount}}},
        {"Props", {{"Price", Range, 0, Amount}, {"Remove", Range, 0, Amount}, {"Result", Range, 0, Percent}}},
        // A map's key is its id, and every map has an entry in every profile.
        {"LevelValue",
         {{"Id", Range, 1, Ids},
          {"LevelId", Range, 1, Ids},
          Kept("SuccessGem", Bounds::Gems),
          Kept("FailGem", Bounds::Gems),
          Kept("SuccessExp", Bounds::Exp),
          Kept("FailExp", Bounds::Exp),
          {"MapTileAsset", Key}}},
        // A room belongs to a map by its id.
        {"Room", {{"LevelId", Range, 1, Ids}, {"RoomPath", Key}, {"RoomAttackedPath", Key}}},
        // Every soldier of a wave is made, and listed before.
        {"LevelEnemy", {{"MaxNumberPer", Range, 0, 100}}},
        // AttackSpeed is counted in ticks.
        {"Zombie", {{"Hp", Range, 0, Amount}, {"Harm", Range, 0, Amount}, {"AttackSpeed", Range, 0, 3600}}},
        {"Enemy", {{"ResSpine", Key}}},
        // A chance is in percent, and each ten of it is a ticket in a list that is built for the draw; one below
        // ten gives no ticket.
        {"Airdrop",
         {{"Coin", Range, 0, Amount},
          {"CoinProb", Range, NoLeast, 100},
          {"Electrical", Range, 0, Amount},
          {"ElectricalProb", Range, NoLeast, 100},
          {"Repair", Range, 0, Amount},
          {"RepairProb", Range, NoLeast, 100}}},
        {"Character", {{"ResIcon", Key}, {"ResSpine", Key}}},
        {"characterlevel", {{"Id", Range, 1, Ids}, {"Exp", Range, 0, Amount}, Kept("Rewards", Bounds::Gems)}},
        {"Nickname", {{"Name", Readable, 0, Bounds::NicknameBytes}}},
        // A bought talent is kept in the profile as the table made it.
        {"Talent",
         {Kept("LevelId", Bounds::Level), TalentRule("GunHarm"), TalentRule("Door"), TalentRule("Harm"),
          TalentRule("Repair"), TalentRule("Mining")}},
        {"Sound", {{"Path", Key}}},
    };
    const auto found = rules.find(table);
    return found == rules.end() ? std::vector<Rule>{} : found->second;
}

}  // namespace

#define LIST_COLUMN(Type, Column) {#Column, &Column},

#define DEFINE_TABLE(Table, COLUMNS)                                                             \
    Table::Row::Row(const Table& table, int key) : View(key), tavoObject(table) {}               \
    Table::Table() : TavoTable(ObjectName) {                                                     \
        columns = {COLUMNS(LIST_COLUMN)};                                                        \
        rules = RulesOf(ObjectName);                                                             \
    }                                                                                            \
    const Table::Row* Table::GetRow(int key) const {                                             \
        return static_cast<const Row*>(FindView(key));                                           \
    }                                                                                            \
    std::vector<const Table::Row*> Table::GetRows() const {                                      \
        std::vector<const Row*> rows;                                                            \
        rows.reserve(AllViews().size());                                                         \
        for (const auto& view : AllViews()) rows.push_back(static_cast<const Row*>(view.get())); \
        return rows;                                                                             \
    }                                                                                            \
    std::unique_ptr<TavoTable::View> Table::MakeView(int key) const {                            \
        return std::make_unique<Row>(*this, key);                                                \
    }

ALL_TABLES(DEFINE_TABLE)

#define MAKE_IF_NAMED(Table, COLUMNS) \
    if (name == Table::ObjectName) return std::make_shared<Table>();

std::shared_ptr<TavoTable> MakeTable(std::string_view name) {
    ALL_TABLES(MAKE_IF_NAMED)
    return nullptr;
}

}  // namespace game
