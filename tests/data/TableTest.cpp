#include <map>

#include "data/TableFixture.h"
#include "data/tables/TavoObjectMgr.h"
#include "game_support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<int> KeysOf(const Sound& table) {
    std::vector<int> keys;
    for (const auto* row : table.GetRows()) keys.push_back(row->mainKey);
    return keys;
}

TEST(Table, TheFirstRowOfAKeyWinsAndUnknownKeysGiveDefaults) {
    Sound table;
    table.Read("Loop,Id,Path,Volume\n1,5,first,0.5\n0,7,other,1\n0,5,hidden,0.25\n");
    EXPECT_THAT(KeysOf(table), ElementsAre(5, 7));
    EXPECT_THAT(table.Id, ElementsAre(5, 7, 5));
    EXPECT_EQ(table.GetRow(5)->Path, "first");
    EXPECT_EQ(table.GetRow(5)->Volume, 0.5f);
    EXPECT_EQ(table.Get_Loop(5), 1);

    EXPECT_EQ(table.GetRow(6), nullptr);
    EXPECT_EQ(table.Get_Loop(6), 0);
    EXPECT_EQ(table.Get_Volume(6), 0);
    EXPECT_EQ(table.Get_Path(6), "");
}

TEST(Table, RowsFetchedEarlierAreListedFirstAndStayTheSame) {
    Sound table;
    EXPECT_THAT(KeysOf(table), ElementsAre());
    table.Read("Id,Path,Volume,Loop\n5,a,1,0\n7,b,1,0\n9,c,1,0\n");
    const auto* seven = table.GetRow(7);
    EXPECT_THAT(KeysOf(table), ElementsAre(7, 5, 9));
    EXPECT_EQ(table.GetRow(7), seven);
}

using TableLoading = TableFixture;

TEST_F(TableLoading, EveryListedTableIsStoredUnderItsName) {
    EXPECT_EQ(TavoObjectMgr::GetTotalObjectCount(), 0);
    EXPECT_EQ(Load(), 19);
    EXPECT_EQ(TavoObjectMgr::GetTotalObjectCount(), 19);
    EXPECT_EQ(TavoObjectMgr::GetLoadadObjectCount(), 20);
    EXPECT_NE(TavoObjectMgr::GetObject<characterlevel>(), nullptr);
    EXPECT_EQ(TavoObjectMgr::GetObject<Gun>("Door"), nullptr);
}

TEST_F(TableLoading, ATableListedTwiceCountsTwiceAndTheLaterCopyIsKept) {
    ReplaceResource("tables/TavoSummary.json",
                    R"({"TavoObjectPosition": 2, "TavoObjectsPath": ["a/Sound.asset", "b/Sound.asset", "a/Door.asset",
                        "c/Sound.asset"]})");
    EXPECT_EQ(Load(), 4);
    EXPECT_EQ(TavoObjectMgr::GetTotalObjectCount(), 4);
    EXPECT_EQ(TavoObjectMgr::GetLoadadObjectCount(), 3);
    EXPECT_EQ(TavoObjectMgr::GetObject<Sound>(), Assets::Get<TavoObject>("c/Sound.asset").get());
    EXPECT_NE(TavoObjectMgr::GetObject<Sound>(), Assets::Get<TavoObject>("a/Sound.asset").get());

    // Without a callback only the summary comes.
    Restart();
    Data().InitTableConfig();
    Step(2);
    EXPECT_NE(TavoObjectMgr::summary(), nullptr);
    EXPECT_EQ(TavoObjectMgr::GetLoadadObjectCount(), 1);
}

TEST_F(TableLoading, DamageEndsTheStartWithOneLineThatSaysWhere) {
    const struct {
        std::string file;
        std::optional<std::string> content;
        std::string message;
    } cases[] = {
        {"Sound.csv", std::nullopt, "Sound.csv: No such file"},
        {"Sound.csv", "", "Sound.csv: line 1, column Id"},
        {"Sound.csv", "Id,Path,Loop\n1,a,0\n", "Sound.csv: line 1, column Volume"},
        {"Sound.csv", "Id,Path,Volume,Loop\n1,a,1,0\n\n2,b\n", "Sound.csv: line 4, column Volume"},
        {"Sound.csv", "Id,Path,Volume,Loop\n1,a,1,0,0\n", "Sound.csv: line 2, column Loop"},
        {"Sound.csv", "Id,Path,Volume,Loop\n1,a,nan,0\n", "Sound.csv: line 2, column Volume"},
        {"Sound.csv", "Id,Path,Volume,Loop\n1,a,1,\"1\n2\"\n", "Sound.csv: line 2, column Loop"},
        {"Sound.csv", "Id,Path,Volume,Loop\n99999999999,a,1,0\n", "Sound.csv: line 2, column Id"},
        {"TavoSummary.json", "{\"TavoObjectsPath\": [", "TavoSummary.json: "},
        {"TavoSummary.json", std::nullopt, "TavoSummary.json: No such file"},
        {"TavoSummary.json", std::string(100000, '[') + std::string(100000, ']'), "TavoSummary.json: [0][0][0][0][0][0][0][0] is nested deeper than 8 levels"},
        {"TavoSummary.json", R"({"TavoObjectPosition": 1.5, "TavoObjectsPath": []})", "TavoObjectPosition"},
        // Numbers that would overflow, or grow a list or a loop past all bounds.
        {"Airdrop.csv",
         "ID,Coin,CoinProb,Electrical,ElectricalProb,Repair,RepairProb,DurTime\n1,1,2000000000,1,1,1,1,1\n",
         "Airdrop.csv: line 2, column CoinProb: 2000000000 is more than 100"},
        {"characterlevel.csv", "Id,Exp,Rewards\n1,60,20\n2147483647,1,1\n", "characterlevel.csv: line 3, column Id"},
        {"characterlevel.csv", "Id,Exp,Rewards\n1,2000000000,20\n", "characterlevel.csv: line 2, column Exp"},
        {"Zombie.csv", "Id,Enemy_id,Level_id,Upgrade,Hp,Harm,AttackSpeed,Speed\n1,101,1,1,-5,1,1,1\n",
         "Zombie.csv: line 2, column Hp: -5 is less than 0"},
        {"Talent.csv", "Id,LevelId,GunHarm,Door,Harm,Repair,Mining\n1,1,5|-2147483648,,,,\n",
         "Talent.csv: line 2, column GunHarm"},
        // Keys that would lead out of the resources folder.
        {"Character.csv",
         "Id,CharacterId,CharacterName,Sex,Player,Speed,AiSpeed,ResIcon,ResSpine\n1,1,A,1,1,8,7,a,../x.json\n",
         "Character.csv: line 2, column ResSpine: \"../x.json\" leads out of the resources folder"},
        {"Sound.csv", "Id,Path,Volume,Loop\n1,/etc/passwd,1,0\n", "Sound.csv: line 2, column Path"},
    };
    for (const auto& [file, content, message] : cases) {
        const std::string key = "tables/" + file;
        const std::string shipped = Files::Read(Assets::Path(key));
        ReplaceResource(key, content);
        Load();
        EXPECT_THAT(FatalMessage(), HasSubstr(message));
        EXPECT_THAT(FatalMessage(), Not(HasSubstr("\n")));
        TakeErrors();
        ReplaceResource(key, shipped);
    }
}

// What the game looks up without a way round: a start without it ends, naming the table and the row it lacks.
TEST_F(TableLoading, ATableWithoutARowTheGameCannotDoWithoutEndsTheStart) {
    EXPECT_EQ(Load(), 19);
    EXPECT_NO_THROW(Data().CheckTables());
    const struct {
        std::string table;
        std::string csv;
        std::string message;
    } cases[] = {
        {"Character", "Id\n", "Character.csv: there is no row with Id 1"},
        {"Character", "Id\n1\n2\n4\n5\n6\n", "Character.csv: there is no row with Id 3"},
        {"Zombie", "Enemy_id,Level_id\n", "Zombie.csv: there is no row with Enemy_id 101 and Level_id 1"},
        {"Zombie", "Enemy_id,Level_id\n101,2\n", "Zombie.csv: there is no row with Enemy_id 101 and Level_id 1"},
        {"LevelValue", "LevelId\n2\n", "LevelValue.csv: there is no row with LevelId 1, the first map"},
        {"LevelEnemy", "LevelId,EnemyId\n1,201\n2,102\n", "LevelEnemy.csv: map 1 has no row with a boss"},
        {"Airdrop", "Coin\n1\n", "Airdrop.csv: there are fewer than 2 rows"},
    };
    for (const auto& [table, csv, message] : cases) {
        SCOPED_TRACE(message);
        const std::string key = "tables/" + table + ".csv";
        const std::string shipped = Files::Read(Assets::Path(key));
        UseTable(table, csv);
        ASSERT_EQ(Load(), 19);
        EXPECT_THAT([&] { Data().CheckTables(); }, ThrowsMessage<FatalError>(HasSubstr(message)));
        EXPECT_THAT(FatalMessage(), Not(HasSubstr("\n")));
        TakeErrors();
        ReplaceResource(key, shipped);
    }
}

// The whole start as the player meets it: with a table of only its header, the start ends at once with one line
// that names the table, rather than the first match crashing.
class TablesInTheGame : public GameTest {};

TEST_F(TablesInTheGame, AHeaderOnlyTableThatAMatchNeedsEndsTheStart) {
    std::map<std::string, std::string> shipped;
    for (const std::string table : {"Character", "Zombie"}) {
        const std::string key = "tables/" + table + ".csv";
        shipped[key] = Files::Read(Assets::Path(key));
    }
    Stop();
    for (const auto& [key, content] : shipped) {
        ReplaceResource(key, content.substr(0, content.find('\n') + 1));
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<FatalError>(AllOf(HasSubstr(key), HasSubstr("there is no row"))));
        EXPECT_THAT(FatalMessage(), Not(HasSubstr("\n")));
        Stop();
        TakeErrors();
        ReplaceResource(key, content);
    }
    Restart();
}

}  // namespace
}  // namespace game
