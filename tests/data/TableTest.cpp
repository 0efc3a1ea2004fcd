#include "data/TableFixture.h"
#include "data/tables/TavoObjectMgr.h"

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
    };
    for (const auto& [file, content, message] : cases) {
        ReplaceResource("tables/" + file, content);
        Load();
        EXPECT_THAT(FatalMessage(), HasSubstr(message));
        EXPECT_THAT(FatalMessage(), Not(HasSubstr("\n")));
        TakeErrors();
    }
}

}  // namespace
}  // namespace game
