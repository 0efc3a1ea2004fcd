#include <map>

#include "data/TableFixture.h"
#include "data/tables/TavoObjectMgr.h"
#include "engine/assets/Localization.h"
#include "game_support/GameTest.h"
#include "support/LibraryText.h"
#include "support/Savings.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// A talent table of one row with these cells under GunHarm and Door.
std::string TalentRow(std::string_view gunHarm, std::string_view door = "") {
    return fmt::format("Id,LevelId,GunHarm,Door,Harm,Repair,Mining\n1,1,{},{},,,\n", gunHarm, door);
}

std::string NotATalent(std::string_view column, std::string_view shown) {
    return fmt::format(
        "line 2, {} is {}, not a talent \"amount|price\" with an amount from 0 to 10,000 and a price "
        "from 0 to 1,000,000,000",
        column, shown);
}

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

// Each refusal is the whole line an author reads: the file, the line and column, what stands there and what belongs.
TEST_F(TableLoading, DamageEndsTheStartWithOneLineThatSaysWhere) {
    const std::string sound = "Id,Path,Volume,Loop\n";
    const struct {
        std::string file;
        std::optional<std::string> content;
        std::string line;
    } cases[] = {
        {"Sound.csv", std::nullopt, "No such file or directory"},
        {"Sound.csv", "", "the file is empty, not a table with a header row"},
        {"Sound.csv", "Id,Path,Loop\n1,a,0\n", "line 1, the header lacks the column Volume"},
        {"Sound.csv", sound + "1,a,1,0\n\n2,b\n",
         "line 4, the row has 2 cells, not the 4 of the header: it ends before Volume"},
        {"Sound.csv", sound + "1,a,1,0,0\n", "line 2, the row has 5 cells, not the 4 of the header"},
        {"Sound.csv", sound + "1,a,nan,0\n", "line 2, Volume is \"nan\", not a number from 0 to 1"},
        {"Sound.csv", sound + "1,a,,0\n", "line 2, Volume is empty, not a number from 0 to 1"},
        {"Sound.csv", sound + "1,a,1,\"1\n2\"\n",
         "line 2, Loop is \"1\\n2\", not a whole number from -2,147,483,648 to 2,147,483,647"},
        {"Sound.csv", sound + "99999999999,a,1,0\n",
         "line 2, Id is 99999999999, not a whole number from -2,147,483,648 to 2,147,483,647"},
        {"Sound.csv", sound + "1,a,1,0\n2,\"b,1,0\n3,c,1,0\n", "line 3, the quote that opens a cell is never closed"},
        {"Sound.csv", sound + "1,a,1,0\n2,b,1,\"0", "line 3, the quote that opens a cell is never closed"},
        {"Sound.csv", sound + "1,a,1," + std::string(300, '7') + "x\n",
         fmt::format("line 2, Loop is \"{}\"... (301 bytes), not a whole number from -2,147,483,648 to 2,147,483,647",
                     std::string(64, '7'))},
        {"Sound.csv", sound + std::string(1 << 20, '1'),
         "it is longer than the 1,048,576 bytes that such a file may hold"},
        {"TavoSummary.json", "{\"TavoObjectsPath\": [", "not valid JSON at line 1, column 22"},
        {"TavoSummary.json", std::nullopt, "No such file or directory"},
        {"TavoSummary.json", std::string(100000, '[') + std::string(100000, ']'),
         "[0][0][0][0][0][0][0][0] is nested deeper than 8 levels"},
        {"TavoSummary.json", R"({"TavoObjectsPath": []})", "TavoObjectPosition is missing"},
        {"TavoSummary.json", R"({"TavoObjectPosition": 1.5, "TavoObjectsPath": []})",
         "TavoObjectPosition is 1.5, not a whole number from 0 to 2"},
        {"TavoSummary.json", R"({"TavoObjectPosition": 1, "TavoObjectsPath": {}})",
         "TavoObjectsPath is an object, not a list"},
        {"TavoSummary.json", R"({"TavoObjectPosition": 1, "TavoObjectsPath": ["tables/Sound.csv", null]})",
         "TavoObjectsPath[1] is null, not a text"},
        {"TavoSummary.json", R"({"TavoObjectPosition": 1, "TavoObjectsPath": ["tables/Sound.csv", "x/secret"]})",
         "TavoObjectsPath[1] names no table of the game"},
        {"TavoSummary.json",
         R"({"TavoObjectPosition": 1, "TavoObjectsPath": [)" + Repeated("\"Sound\",", 100) + R"("Door"]})",
         "TavoObjectsPath lists 101 tables, not at most 100"},
        // Numbers that would overflow, or grow a list or a loop past all bounds.
        {"Airdrop.csv",
         "ID,Coin,CoinProb,Electrical,ElectricalProb,Repair,RepairProb,DurTime\n1,1,2000000000,1,1,1,1,1\n",
         "line 2, CoinProb is 2000000000, not a whole number of at most 100"},
        {"characterlevel.csv", "Id,Exp,Rewards\n1,60,20\n2147483647,1,1\n",
         "line 3, Id is 2147483647, not a whole number from 1 to 1,000"},
        {"characterlevel.csv", "Id,Exp,Rewards\n1,2000000000,20\n",
         "line 2, Exp is 2000000000, not a whole number from 0 to 1,000,000"},
        // A match that ends at once, or whose countdown overflows and never ends it.
        {"LevelValue.csv", "Id,LevelId,SuccessGem,FailGem,SuccessExp,FailExp,Duration,MapTileAsset\n1,1,1,1,1,1,-5,a\n",
         "line 2, Duration is -5, not a whole number from 1 to 86,400"},
        {"LevelValue.csv",
         "Id,LevelId,SuccessGem,FailGem,SuccessExp,FailExp,Duration,MapTileAsset\n1,1,1,1,1,1,-2147483648,a\n",
         "line 2, Duration is -2147483648, not a whole number from 1 to 86,400"},
        {"Zombie.csv", "Id,Enemy_id,Level_id,Upgrade,Hp,Harm,AttackSpeed,Speed\n1,101,1,1,-5,1,1,1\n",
         "line 2, Hp is -5, not a whole number from 1 to 1,000,000"},
        {"Zombie.csv", "Id,Enemy_id,Level_id,Upgrade,Hp,Harm,AttackSpeed,Speed\n1,101,1,1,1.5,1,1,1\n",
         "line 2, Hp is 1.5, not a whole number from 1 to 1,000,000"},
        // A talent cell that does not read would drop its talent from the page without a word.
        {"Talent.csv", TalentRow("5|-2147483648"), NotATalent("GunHarm", "\"5|-2147483648\"")},
        {"Talent.csv", TalentRow("5|1000000001"), NotATalent("GunHarm", "\"5|1000000001\"")},
        {"Talent.csv", TalentRow("5|99999999999"), NotATalent("GunHarm", "\"5|99999999999\"")},
        {"Talent.csv", TalentRow("5;40"), NotATalent("GunHarm", "\"5;40\"")},
        {"Talent.csv", TalentRow("5|4O"), NotATalent("GunHarm", "\"5|4O\"")},
        {"Talent.csv", TalentRow("1|2|3"), NotATalent("GunHarm", "\"1|2|3\"")},
        {"Talent.csv", TalentRow("5"), NotATalent("GunHarm", "5")},
        {"Talent.csv", TalentRow("|40"), NotATalent("GunHarm", "\"|40\"")},
        {"Talent.csv", TalentRow("5|40", "5|"), NotATalent("Door", "\"5|\"")},
        // Keys that would lead out of the resources folder.
        {"Character.csv",
         "Id,CharacterId,CharacterName,Sex,Player,Speed,AiSpeed,ResIcon,ResSpine\n1,1,A,1,1,8,7,a,../x.json\n",
         "line 2, ResSpine is \"../x.json\", not a path that stays inside the resources folder"},
        {"Sound.csv", sound + "1,/etc/passwd,1,0\n",
         "line 2, Path is \"/etc/passwd\", not a path that stays inside the resources folder"},
    };
    for (const auto& [file, content, line] : cases) {
        SCOPED_TRACE(line);
        const std::string key = "tables/" + file;
        const std::string shipped = Files::Read(Assets::Path(key));
        ReplaceResource(key, content);
        Load();
        EXPECT_EQ(FatalMessage(), Assets::Path(key).string() + ": " + line);
        EXPECT_FALSE(support::SpeaksOfALibrary(FatalMessage()));
        TakeErrors();
        ReplaceResource(key, shipped);
    }
}

// One table as each editor saves it: every line end, with a byte-order mark or without, and a last row without a
// line end. It reads as the same rows on the same lines, with a line break inside quotes as one '\n'.
TEST(Table, ATableReadsTheSameWhateverTheEditorSavedItWith) {
    const auto saved = [](std::string_view mark, std::string_view end) {
        return fmt::format("{0}Id,Path,Volume,Loop{1}5,a,1,0{1}{1}# note{1}7,\"b,{1}c\",0.5,\"1\"{1}9,d,1,0", mark,
                           end);
    };
    for (const auto& [mark, end] : support::Savings) {
        const std::string text = saved(mark, end);
        SCOPED_TRACE(testing::PrintToString(text.substr(0, 24)));
        Sound table;
        table.Read(text);
        EXPECT_THAT(KeysOf(table), ElementsAre(5, 7, 9));
        EXPECT_THAT(table.Path, ElementsAre("a", "b,\nc", "d"));
        EXPECT_EQ(table.GetRow(7)->Loop, 1);
        std::vector<int> lines;
        for (const auto& row : ParseCsv(text)) lines.push_back(row.line);
        EXPECT_THAT(lines, ElementsAre(1, 2, 5, 7));
        // A refusal names the line an editor shows.
        EXPECT_THAT([&] { Sound().Read(text + std::string(end) + "11,e,1"); },
                    ThrowsMessage<std::runtime_error>(
                        "line 8, the row has 3 cells, not the 4 of the header: it ends before Loop"));
        EXPECT_THAT([&] { Sound().Read(text + std::string(end) + "11,\"e" + std::string(end) + ",1,0"); },
                    ThrowsMessage<std::runtime_error>("line 8, the quote that opens a cell is never closed"));
    }
    Sound quoted;
    quoted.Read("Id,Path,Volume,Loop\n5,\"a \"\"b\"\"\",1,0");
    EXPECT_THAT(quoted.Path, ElementsAre("a \"b\""));
}

// The shipped tables and texts, saved by an editor that ends lines otherwise or marks the byte order, read as the
// same rows. Saved with lone CRs, the talents once read as their header alone and the talent page was blank.
TEST_F(TableLoading, ShippedContentSavedWithOtherLineEndsReadsTheSame) {
    const auto read = [](const std::string& text) {
        std::vector<std::pair<int, std::vector<std::string>>> rows;
        for (auto& row : ParseCsv(text)) rows.emplace_back(row.line, std::move(row.cells));
        return rows;
    };
    std::vector<std::filesystem::path> files;
    for (const std::string folder : {"tables", "text"}) {
        for (const auto& entry : std::filesystem::directory_iterator(Assets::Path(folder))) {
            if (entry.path().extension() == ".csv") files.push_back(entry.path());
        }
    }
    ASSERT_GT(files.size(), 20u);
    for (const auto& file : files) {
        const std::string shipped = Files::Read(file);
        ASSERT_EQ(shipped.find('\r'), shipped.npos) << file;
        for (const support::Saving& saving : support::Savings) {
            EXPECT_EQ(read(support::Resaved(shipped, saving)), read(shipped)) << file << " " << support::Named(saving);
        }
    }

    ASSERT_EQ(Load(), 19) << FatalMessage();
    const auto talents = Data().GetAllTalentInfo().size();
    ASSERT_GT(talents, 10u);
    for (const std::string table : {"Talent", "Sound"}) {
        const std::string key = "tables/" + table + ".csv";
        ReplaceResource(key, support::Resaved(Files::Read(Assets::Path(key)), {"", "\r"}));
    }
    ASSERT_EQ(Load(), 19) << FatalMessage();
    EXPECT_EQ(Data().GetAllTalentInfo().size(), talents);
    ASSERT_NE(Data().GetSoundById(3001), nullptr);
    EXPECT_EQ(Data().GetSoundById(3001)->Path, "menu_music");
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
        // Named by the row of the waves that makes the boss of the first map.
        {"Zombie", "Enemy_id,Level_id\n",
         "LevelEnemy.csv: the row with Id 1, EnemyId 101 has no row of the Zombie table at Level_id 1"},
        {"Zombie", "Enemy_id,Level_id\n101,2\n",
         "LevelEnemy.csv: the row with Id 1, EnemyId 101 has no row of the Zombie table at Level_id 1"},
        {"LevelValue", "LevelId\n2\n", "LevelValue.csv: there is no row with LevelId 1, the first map"},
        {"LevelEnemy", "LevelId,EnemyId\n1,201\n2,102\n", "LevelEnemy.csv: map 1 has no row with a boss"},
        {"Airdrop", "Coin\n1\n", "Airdrop.csv: it has 1 row, not the 2 of the first balloon and the rest"},
        {"Airdrop", "Coin\n", "Airdrop.csv: it has 0 rows, not the 2 of the first balloon and the rest"},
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
        const std::string table = std::filesystem::path(key).stem();
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<FatalError>(AllOf(HasSubstr(table), HasSubstr("no row"))));
        EXPECT_THAT(FatalMessage(), Not(HasSubstr("\n")));
        Stop();
        TakeErrors();
        ReplaceResource(key, content);
    }
    Restart();
}

// The start as the player meets it, on a table and a file of texts whose last lines have no line end: the menu's
// music is the last row of the sounds, and the last term of the menus' texts is there.
TEST_F(TablesInTheGame, ATableAndTextsWithoutALastLineEndAreReadWhole) {
    const std::string sounds = Files::Read(Assets::Path("tables/Sound.csv"));
    const std::string texts = Files::Read(Assets::Path("text/menus.csv"));
    ASSERT_TRUE(sounds.ends_with("\n3001,menu_music,0.7,1\n"));
    const std::string lastTerm = ParseCsv(texts).back().cells.front();
    Stop();
    ReplaceResource("tables/Sound.csv", sounds.substr(0, sounds.rfind("\n3001")) + "\n3001,\"menu_music\",0.7,\"1\"");
    ReplaceResource("text/menus.csv", texts.substr(0, texts.size() - 1));
    Restart();
    const auto* music = DataManager::Instance().GetSoundById(3001);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Path, "menu_music");
    EXPECT_EQ(music->Loop, 1);
    EXPECT_TRUE(Localization::Has(lastTerm));
    driver->Until("UIMain");
}

}  // namespace
}  // namespace game
