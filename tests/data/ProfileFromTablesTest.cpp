// What the tables put into the profile, bought or earned the way a player does, must read again at the next start:
// a table value that the profile reader would refuse is refused when the table loads instead.

#include "data/DataManager.h"
#include "data/profile/PlayerLevelManager.h"
#include "data/profile/ProfileBounds.h"
#include "data/tables/TavoObjectMgr.h"
#include "engine/system/Files.h"
#include "screens/menu/MenuTest.h"
#include "screens/results/UIGameOver.h"

namespace game {
namespace {

namespace Bounds = ProfileBounds;
using testing::AllOf;
using testing::HasSubstr;
using testing::Optional;

// Runs the game on one edited table at a time. StartAfresh either gives the error that refused the
// table or leaves a new profile in play. The tests then buy or earn through the screens, restart,
// and compare the profile with what it was. Every table edited here has to be among those kept in
// shipped, which is what puts it back for the next case.
class ProfileFromTables : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        for (const char* table : {"Talent", "LevelValue", "characterlevel", "Nickname"}) {
            // Kept before any test replaces a table, so these are the texts as shipped.
            shipped[table] = Files::Read(Assets::Path(fmt::format("tables/{}.csv", table)));
        }
        // The map page names the highest open map.
        ReplaceResource("text/menus.csv", Files::Read(Assets::Path("text/menus.csv")) + "Map/1000/Name,Far End,尽头\n");
    }

    // A first run on the shipped tables but this one, past the guide. Gives the line that ended the start, if one did.
    std::optional<std::string> StartAfresh(const std::string& table, const std::string& csv) {
        // The game is stopped before its record is removed, because a running game may write the
        // record again as it exits.
        Stop();
        std::filesystem::remove(options.dataFolder / "Save" / "PlayerSaveData.json");
        // All the tables are put back first, so that the edit of an earlier case cannot decide
        // this one.
        for (const auto& [name, content] : shipped) ReplaceResource(fmt::format("tables/{}.csv", name), content);
        ReplaceResource(fmt::format("tables/{}.csv", table), csv);
        try {
            Restart();
        } catch (const FatalError& error) {
            // A refused start is still cleared away, and its errors taken, so that the next case
            // begins without them.
            Stop();
            TakeErrors();
            return error.what();
        }
        Play("prepare 1");
        return std::nullopt;
    }

    // The shipped table with cells of one row changed; a row past the last is a copy of the first.
    std::string Edited(const std::string& table, std::size_t line,
                       const std::vector<std::pair<std::string, std::int64_t>>& cells) const {
        std::vector<std::string> lines;
        std::istringstream text(shipped.at(table));
        for (std::string next; std::getline(text, next);) lines.push_back(next);
        if (line > lines.size()) lines.push_back(lines.at(1));
        // Cuts at every comma and knows no quotes, so it suits only tables with plain cells.
        const auto split = [](const std::string& row) {
            std::vector<std::string> parts;
            std::istringstream cells(row);
            for (std::string cell; std::getline(cells, cell, ',');) parts.push_back(cell);
            return parts;
        };
        const std::vector<std::string> header = split(lines.front());
        std::vector<std::string> row = split(lines.at(line - 1));
        for (const auto& [column, value] : cells) {
            // A column missing from the header gives the position after its last one, where row.at
            // throws instead of changing another cell.
            row.at(std::ranges::find(header, column) - header.begin()) = std::to_string(value);
        }
        lines.at(line - 1) = fmt::format("{}", fmt::join(row, ","));
        return fmt::format("{}\n", fmt::join(lines, "\n"));
    }

    static PlayerInfo& Player() { return PlayerInfoManager::Instance().Player(); }
    // With true the amount replaces the gems held; without it, it would be added to them.
    static void SetGems(int gems) { PlayerInfoManager::Instance().UpdateGem(gems, true); }

    // Through the talent page, as a player buys it.
    void Buy(int talent, int price, bool high) {
        // The user holds exactly the price, so a purchase that is really paid leaves 0 gems.
        SetGems(price);
        Play("until UIMain\ntap UIMain/StoreTab\ntap UIMain/TalentTab\nwait 0.5");
        driver->Tap(fmt::format("UIMain/Talent{}", talent));
        driver->Until("UITalentBubble");
        driver->Tap("UITalentBubble/Unlock");
        driver->UntilGone("UITalentBubble");
        const auto bought = [&] {
            const TalentInfoManager& talents = TalentInfoManager::Instance();
            // Normal and high talents are kept as two separate lines, each with its own last
            // purchase.
            const auto last = high ? talents.GetLastHighTalentInfo() : talents.GetLastNormalTalentInfo();
            return last && last->Id == talent;
        };
        // The purchase may be entered only some frames after the bubble has gone. A failure here
        // leaves Buy but not the test that called it.
        ASSERT_TRUE(WaitUntil(bought)) << "talent " << talent;
    }

    // All that a result changes in the profile.
    static auto Progress() {
        auto& maps = MapInfoManager::Instance();
        // The tuple holds copies, so it can be compared with the values read after a restart.
        return std::tuple(Player().Gem, Player().playerGainedExp, Player().playerLevel, maps.GetPassedMapCount(),
                          maps.GetMaxUnLockMapId());
    }

    std::map<std::string, std::string> shipped;
};

using Refusal = std::optional<std::pair<std::string, std::string>>;

TEST_F(ProfileFromTables, TalentsAtTheEndsOfTheirBoundsAreBoughtAndReadAgain) {
    // The first two cases stand on the bounds themselves. Each of the others breaks a single bound
    // by one and leaves the rest at 0, so the refusal can only be for the column named.
    const struct {
        int level, amount, price;
        Refusal refusal;  // the column and what was found there
    } cases[] = {
        {Bounds::Level.low, Bounds::TalentEffect.low, Bounds::Gems.low, {}},
        {Bounds::Level.high, Bounds::TalentEffect.high, Bounds::Gems.high, {}},
        {Bounds::Level.low - 1, 0, 0, {{"LevelId", "-1"}}},
        {Bounds::Level.high + 1, 0, 0, {{"LevelId", "1000001"}}},
        {0, Bounds::TalentEffect.low - 1, 0, {{"GunHarm", "-1|0"}}},
        {0, Bounds::TalentEffect.high + 1, 0, {{"GunHarm", "10001|0"}}},
        {0, 0, Bounds::Gems.low - 1, {{"GunHarm", "0|-1"}}},
        {0, 0, Bounds::Gems.high + 1, {{"GunHarm", "0|1000000001"}}},
    };
    for (const auto& [level, amount, price, refusal] : cases) {
        SCOPED_TRACE(fmt::format("level {}, {}|{}", level, amount, price));
        // A cell holds the effect and the price, as in "10001|0" for an effect one too high that
        // costs nothing.
        const std::string cell = fmt::format("{}|{}", amount, price);
        // The row fills GunHarm and Mining with the same cell, which makes one normal and one high
        // talent to buy.
        const auto refused = StartAfresh(
            "Talent", fmt::format("Id,LevelId,GunHarm,Door,Harm,Repair,Mining\n1,{},{},,,,{}\n", level, cell, cell));
        if (refusal) {
            EXPECT_THAT(refused, Optional(AllOf(HasSubstr("Talent.csv: line 2, "), HasSubstr(refusal->first),
                                                HasSubstr(refusal->second))));
            continue;
        }
        ASSERT_EQ(refused, std::nullopt);
        // A talent may ask for a level far above a new player's, up to 1000000, so the player is
        // raised to it. The maximum keeps the level from being lowered when the row asks for 0.
        Player().playerLevel = std::max(Player().playerLevel, level);
        PlayerInfoManager::Instance().SaveData();
        const TalentItemData row = DataManager::Instance().GetAllTalentInfo().at(0);
        ASSERT_TRUE(row.TalentRight.has_value());
        Buy(row.TalentLeft.Id, price, false);
        Buy(row.TalentRight->Id, price, true);

        Restart();
        EXPECT_EQ(TalentInfoManager::Instance().GetLastNormalTalentInfo(), row.TalentLeft);
        EXPECT_EQ(TalentInfoManager::Instance().GetLastHighTalentInfo(), row.TalentRight);
        EXPECT_EQ(TalentInfoManager::Instance().GetTalentAttr()[TalentAttributeType::GunHarm], amount);
        // Each purchase was given its exact price, so nothing may be left over, even at the
        // highest price.
        EXPECT_EQ(Player().Gem, 0);
    }
}

// A map's rewards as the result screen pays them, and the map as it passes it; the highest map id on a row of its own.
TEST_F(ProfileFromTables, RewardsAndMapsAtTheEndsOfTheirBoundsAreEarnedAndReadAgain) {
    constexpr std::size_t FirstMap = 2, NewMap = 7;
    struct Case {
        std::string table;
        std::size_t line;
        // The last cell names the case in the trace, and for a new map its value is also the id
        // that is played.
        std::vector<std::pair<std::string, std::int64_t>> cells;
        std::optional<std::string> refusedColumn;
    };
    // The highest map id, and one past each end of the ids.
    std::vector<Case> cases = {
        {"LevelValue", NewMap, {{"Id", 1000}, {"LevelId", 1000}}, {}},
        {"LevelValue", NewMap, {{"Id", 0}, {"LevelId", 6}}, "Id"},
        {"LevelValue", NewMap, {{"Id", 1001}, {"LevelId", 6}}, "Id"},
        {"LevelValue", NewMap, {{"Id", 6}, {"LevelId", 0}}, "LevelId"},
        {"LevelValue", NewMap, {{"Id", 6}, {"LevelId", 1001}}, "LevelId"},
    };
    // Each reward at both ends of its bound, and one past each.
    const std::tuple<const char*, const char*, Bounds::Span> rewards[] = {
        {"LevelValue", "SuccessGem", Bounds::Gems},  {"LevelValue", "FailGem", Bounds::Gems},
        {"LevelValue", "SuccessExp", Bounds::Exp},   {"LevelValue", "FailExp", Bounds::Exp},
        {"characterlevel", "Rewards", Bounds::Gems},
    };
    for (const auto& [table, column, span] : rewards) {
        // Held in 64 bits, so that one past the end is still a true number where the bound is near
        // the end of int.
        const std::int64_t low = span.low, high = span.high;
        // Five rewards with four values each add 20 cases to the 5 for map ids.
        for (const auto& [value, refused] : {std::pair{low, false}, {high, false}, {low - 1, true}, {high + 1, true}}) {
            cases.push_back(
                {table, FirstMap, {{column, value}}, refused ? std::optional<std::string>(column) : std::nullopt});
        }
    }
    for (const auto& [table, line, cells, refusedColumn] : cases) {
        const auto& [column, value] = cells.back();
        SCOPED_TRACE(fmt::format("{} line {}: {} {}", table, line, column, value));
        const auto refused = StartAfresh(table, Edited(table, line, cells));
        if (refusedColumn) {
            // The refused value is looked up by its column, as it need not be the last cell: with
            // Id 0 and LevelId 6, the message must name the 0.
            const auto found = std::ranges::find(cells, *refusedColumn, [](const auto& cell) { return cell.first; });
            EXPECT_THAT(refused, Optional(AllOf(HasSubstr(fmt::format("{}.csv: line {}, ", table, line)),
                                                HasSubstr(*refusedColumn), HasSubstr(std::to_string(found->second)))));
            continue;
        }
        ASSERT_EQ(refused, std::nullopt);
        // The only new map that loads has 1000 in both cells, so the value serves as its id; the
        // other cases play map 1.
        const int map = line == NewMap ? static_cast<int>(value) : 1;
        // A column starting with "Fail" is paid for a lost match. All others, the level-up rewards
        // among them, are tried with a win.
        const bool win = !column.starts_with("Fail");
        MapInfoManager::Instance().UnLockMap(map);
        // Read before the result screen pays anything, since the checks below add the rewards to
        // these.
        const int gems = Player().Gem, exp = Player().playerGainedExp;
        // No match is played: the result screen is shown directly, for the map set here.
        Match().curMapID = map;
        UIGameOver::Show(win);
        const int levelReward = Collect();

        const LevelValue::Row* row = TavoObjectMgr::GetObject<LevelValue>()->GetRow(map);
        ASSERT_NE(row, nullptr);
        const int matchGems = DataManager::Instance().GetLevelReward(map, win);
        // Gems held, the match's reward and the level's can each reach a billion, and three
        // billion do not fit an int. The sum is made in 64 bits and then held to the most a
        // profile may have.
        EXPECT_EQ(Player().Gem, Bounded(std::int64_t{gems} + matchGems + levelReward, MaxGems));
        EXPECT_EQ(Player().playerGainedExp,
                  Bounded(std::int64_t{exp} + (win ? row->SuccessExp : row->FailExp), MaxExp));
        EXPECT_EQ(MapInfoManager::Instance().GetPassedMapCount(), win ? 1 : 0);
        // Taken after everything is paid, so the restart has to give back the final state, capped
        // amounts included.
        const auto earned = Progress();
        Restart();
        EXPECT_EQ(Progress(), earned);
    }
}

// Every map has an entry in the profile from the first run on: the most maps a table may list still make a record
// that the next start reads.
TEST_F(ProfileFromTables, TheMostMapsATableMayListMakeAProfileThatReadsAgain) {
    const std::string& maps = shipped.at("LevelValue");
    // Every row ends in a line break, and the header's is not counted.
    const int shippedMaps = static_cast<int>(std::ranges::count(maps, '\n')) - 1;
    std::string csv = maps;
    for (int map = shippedMaps + 1; map <= 1000; ++map) {
        // The line asked for is one past the last, so Edited returns the shipped text with a
        // single row added, and cutting off the shipped length leaves just that row. This needs
        // Edited to give back the other rows unchanged, to the byte.
        csv += Edited("LevelValue", shippedMaps + 2, {{"Id", map}, {"LevelId", map}}).substr(maps.size());
    }
    ASSERT_EQ(StartAfresh("LevelValue", csv), std::nullopt);
    ASSERT_EQ(MapInfoManager::Instance().GetMapInfoList().size(), 1000u);
    // The last map is unlocked so that the restart must also bring back a change to the final
    // entry, not just the number of entries.
    MapInfoManager::Instance().UnLockMap(1000);
    Restart();
    EXPECT_EQ(MapInfoManager::Instance().GetMapInfoList().size(), 1000u);
    EXPECT_EQ(MapInfoManager::Instance().GetMaxUnLockMapId(), 1000);
}

// A new miner draws its name from the table, and the profile keeps it as drawn.
TEST_F(ProfileFromTables, NicknamesAreReadableAndShortEnoughToBeSavedAndReadAgain) {
    const std::string longest(Bounds::NicknameBytes, 'n');
    // Begins with one single-byte letter because 64 is not a multiple of 3: 1 + 21 * 3 fills the
    // limit exactly, and one more character makes 67 bytes.
    std::string widest = "n";
    while (widest.size() + 3 <= Bounds::NicknameBytes) widest += "矿";
    const struct {
        std::string name;
        bool loads;
    } cases[] = {
        {longest, true},
        {widest, true},
        {longest + "n", false},
        {widest + "矿", false},
        {"Bad\xff"
         "Name",
         false},
        {"Bell\x07", false},
    };
    for (const auto& [name, loads] : cases) {
        // Some of the names hold bytes that cannot be printed, so the trace shows them quoted.
        SCOPED_TRACE(Log::Quote(name));
        std::string csv = "Id,Name\n";
        for (int row = 1; row <= 6; ++row) csv += fmt::format("{},{}\n", row, name);
        const auto refused = StartAfresh("Nickname", csv);
        if (!loads) {
            EXPECT_THAT(refused, Optional(AllOf(HasSubstr("Nickname.csv: line 2, Name is \""),
                                                HasSubstr(", not readable text of at most 64 bytes"))));
            continue;
        }
        ASSERT_EQ(refused, std::nullopt);
        // Compared before the restart as well, so that a name changed when drawn is told apart
        // from one changed by saving and reading.
        EXPECT_EQ(Player().NickName, name);
        Restart();
        EXPECT_EQ(Player().NickName, name);
    }
}

}  // namespace
}  // namespace game
