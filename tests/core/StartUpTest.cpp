/*
 * Starts the game on whole, damaged and edited save records, and checks its progress posts, its
 * debug keys and what is left on disk. The record tests share one path: start once, stop, write a
 * changed record, start again and compare the files. A record that cannot be used must end the
 * start with a FatalError that names the file, while an unknown map is only reported and its entry
 * kept.
 */
#include <gmock/gmock.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "core/saves/SaveDataMgr.h"
#include "core/startup/GameManager.h"
#include "core/time/TimeManager.h"
#include "core/ui/UIManager.h"
#include "data/profile/MapInfoManager.h"
#include "data/profile/PlayerInfoManager.h"
#include "engine/assets/Assets.h"
#include "engine/system/Files.h"
#include "engine/system/Settings.h"
#include "game_support/EventLog.h"
#include "game_support/GameTest.h"
#include "screens/menu/UIMain.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;
using enum GameEventType;

class StartUp : public GameTest {
protected:
    // GameTest::SetUp is not called, so each test decides when the game starts and what lies on
    // disk by then.
    void SetUp() override {}

    // The tables that the summary lists, read without the game's help.
    static int TableCount() {
        const auto summary = nlohmann::json::parse(Files::Read(Assets::Path("tables/TavoSummary.json")));
        return static_cast<int>(summary.at("TavoObjectsPath").size());
    }

    // The manager may not exist yet just after a launch, so the null check lets tests poll this
    // from the start.
    bool Complete() const { return GameManager::Instance() && GameManager::Instance()->completeLoad; }

    // The progress posts of one run through the stages, then its one end.
    static void ExpectOneRun(const std::vector<EventLog::Post>& posts, int tables) {
        // Spells out the posts for the failure message; a good run over two tables reads "1/2 2/2
        // done ".
        std::string seen;
        for (const auto& post : posts) {
            seen += post.type == PreLoadDone ? std::string("done ")
                                             : fmt::format("{}/{} ", post.args.Int(0), post.args.Int(1));
        }
        // One post for each table and one for the end. A mismatch leaves this helper at once,
        // which keeps the indexing below in range.
        ASSERT_EQ(posts.size(), tables + 1u) << seen;
        for (int item = 0; item < tables; ++item) {
            EXPECT_EQ(posts[item].type, LoadingProgress);
            EXPECT_EQ(posts[item].args.Int(0), item + 1);
            EXPECT_EQ(posts[item].args.Int(1), tables);
        }
        EXPECT_EQ(posts.back().type, PreLoadDone);
        EXPECT_TRUE(posts.back().args.empty());
    }
};

TEST_F(StartUp, CountsEachTableOnceAndEndsOnceAlsoWhenRunAgain) {
    Launch();
    // The log must listen before the first table is counted, so it is made ahead of any wait.
    EventLog log{LoadingProgress, PreLoadDone};
    ASSERT_TRUE(WaitUntil([this] { return Complete(); }));
    const int tables = TableCount();
    // With no tables, a lone PreLoadDone would satisfy ExpectOneRun and prove nothing about
    // progress.
    ASSERT_GT(tables, 0);
    ExpectOneRun(log.posts, tables);
    // The tick clock runs from the end of start-up on.
    const int ticks = TimeManager::Instance().Times();
    Wait(1);
    EXPECT_GT(TimeManager::Instance().Times(), ticks);

    // Otherwise the wait below would end at once on the first run's PreLoadDone, and both runs
    // would be counted together.
    log.posts.clear();
    GameManager::Instance()->AppRestart();
    ASSERT_TRUE(WaitUntil([&] { return !log.posts.empty() && log.posts.back().type == PreLoadDone; }));
    ExpectOneRun(log.posts, tables);
}

TEST_F(StartUp, TheDebugKeysWaitForTheScreens) {
    Launch();
    // Still loading the tables: nothing to show yet, and nothing breaks.
    driver->Key("T");
    driver->Key("V");
    EXPECT_FALSE(Complete());
    ASSERT_TRUE(WaitUntil([this] { return Complete(); }));
    driver->Until("UIMain");

    // The menu has to be gone first, or the last check would pass without the key doing anything.
    UIManager::Instance()->HideAll();
    Step();
    EXPECT_FALSE(UIManager::Instance()->GetViewInstance<UIMain>());
    driver->Key("T");
    EXPECT_TRUE(WaitUntil([] { return static_cast<bool>(UIManager::Instance()->GetViewInstance<UIMain>()); }));
}

TEST_F(StartUp, ADamagedRecordEndsTheStartAndIsLeftAsItIs) {
    Restart();
    Stop();
    const fs::path saves = folder / "data/Save";
    // Keyed by path and compared as a whole, so a file added or removed by a failed start shows up
    // as well as a changed one.
    std::map<fs::path, std::string> shipped;
    for (const auto& entry : fs::directory_iterator(saves)) shipped[entry.path()] = Files::Read(entry.path());

    // The guide's record is read only once a match begins.
    const char* files[] = {"SaveVersion.json", "Setting.json", "PlayerSaveData.json"};
    // The first character tells how the rest is stored, with 0 for plain JSON. Of the two plain
    // cases, one breaks off inside a string and the other parses but is a list, not an object.
    const char* damages[] = {"", "1", "1garbage", "1AAAAAAAAAAAAAAAAAAAAA==", "0{\"cut", "0[1, 2]"};
    for (const char* file : files) {
        ASSERT_TRUE(shipped.contains(saves / file)) << file;
        for (const char* damage : damages) {
            SCOPED_TRACE(fmt::format("{}: {}", file, damage));
            Files::Write(saves / file, damage);
            EXPECT_THAT([&] { Restart(); },
                        ThrowsMessage<FatalError>(AllOf(HasSubstr((saves / file).string()),
                                                        HasSubstr("removing it starts afresh"), Not(HasSubstr("\n")))));
            // The folder is read only after the stop, so that anything written on the way down is
            // caught too.
            Stop();
            std::map<fs::path, std::string> now;
            for (const auto& entry : fs::directory_iterator(saves)) now[entry.path()] = Files::Read(entry.path());
            auto expected = shipped;
            expected[saves / file] = damage;
            EXPECT_EQ(now, expected);
            TakeErrors();
        }
        // Put back before the next file's turn, so that each failure comes from a single damaged
        // record.
        Files::Write(saves / file, shipped[saves / file]);
    }
    // With every record restored the start must succeed, which ties the failures above to the
    // damage alone.
    Restart();
}

// A bought talent as the profile keeps it.
nlohmann::ordered_json BoughtTalent(const nlohmann::ordered_json& type, int price, int attribute) {
    // The type comes in as JSON and not as an int, so that 1e308 and 1ull << 63 reach the record
    // unchanged.
    return {{"Id", 1},
            {"NextId", 2},
            {"LevelId", 1},
            {"BuildingId", 301},
            {"Price", price},
            {"Attribute", attribute},
            {"AttributeType", type}};
}

TEST_F(StartUp, AProfileOfWrongTypesOrImpossibleValuesEndsTheStartAndIsLeftAlone) {
    Restart();
    const fs::path file = SaveDataMgr::FILEPATH("PlayerSaveData.json");
    // Decryption begins at the second character, because the first is the storage mark and not
    // part of the encrypted text.
    const auto shipped = nlohmann::ordered_json::parse(
        SaveDataMgr::AesDecrypt(Files::Read(file).substr(1), engine::Settings::TextNamed("save_key")));
    Stop();
    using Change = std::function<void(nlohmann::ordered_json&)>;
    // Each case holds a label, one change to a valid record and a piece of the message it must
    // cause. The piece names the member at fault, so a refusal for another reason does not pass.
    const std::tuple<const char*, Change, const char*> cases[] = {
        {"a role that is no character", [](auto& record) { record["playerInfo"]["RoleId"] = 999; },
         "playerInfo.RoleId is 999, not the id of a character in the Character table"},
        {"gems beyond a whole number", [](auto& record) { record["playerInfo"]["Gem"] = 3000000000u; },
         "playerInfo.Gem is 3000000000, not a whole number from 0 to 1,000,000,000"},
        {"a level with a fraction", [](auto& record) { record["playerInfo"]["playerLevel"] = 1.5; }, "playerLevel"},
        {"a name that is a number", [](auto& record) { record["playerInfo"]["NickName"] = 5; },
         "playerInfo.NickName is 5, not a text"},
        {"the miner as a list", [](auto& record) { record["playerInfo"] = nlohmann::json::array(); },
         "playerInfo is a list, not an object"},
        {"a map that is nothing", [](auto& record) { record["mapInfoList"][0] = nullptr; },
         "mapInfoList[0] is null, not an object"},
        {"no map open", [](auto& record) { record["mapInfoList"] = nlohmann::json::array(); },
         "mapInfoList opens no map"},
        {"an opening that is text", [](auto& record) { record["mapInfoList"][0]["Unlock"] = "yes"; },
         "mapInfoList[0].Unlock is a text, not true or false"},
        // Gems and experience at the top would wrap on the next reward, and be saved negative.
        {"gems at the top", [](auto& record) { record["playerInfo"]["Gem"] = INT_MAX; }, "Gem"},
        {"gems below zero", [](auto& record) { record["playerInfo"]["Gem"] = -1; }, "Gem"},
        {"experience at the top", [](auto& record) { record["playerInfo"]["playerGainedExp"] = INT_MAX; }, "Exp"},
        {"a level below zero", [](auto& record) { record["playerInfo"]["playerLevel"] = -1; }, "playerLevel"},
        {"a player type with a fraction", [](auto& record) { record["playerInfo"]["PlayerType"] = 1.5; }, "PlayerType"},
        {"a player type that is none", [](auto& record) { record["playerInfo"]["PlayerType"] = 2; }, "PlayerType"},
        {"a talent's type of 1e308",
         [](auto& record) { record["unLockTalentData"]["TalentHighList"] = {BoughtTalent(1e308, 5, 1)}; },
         "AttributeType"},
        {"a talent's type of 2^63",
         [](auto& record) { record["unLockTalentData"]["TalentHighList"] = {BoughtTalent(1ull << 63, 5, 1)}; },
         "AttributeType"},
        {"a talent's price below zero",
         [](auto& record) { record["unLockTalentData"]["TalentNormalList"] = {BoughtTalent(0, -5, 1)}; }, "Price"},
        {"a talent's effect near the top",
         [](auto& record) { record["unLockTalentData"]["TalentNormalList"] = {BoughtTalent(0, 5, INT_MAX)}; },
         "Attribute"},
        {"a member nested deeper than a record goes",
         [](auto& record) {
             // Thirty lists, one inside the other, in valid JSON: it is the depth that is refused,
             // not the syntax.
             record["later"] = nlohmann::ordered_json::parse(std::string(30, '[') + std::string(30, ']'));
         },
         "nested deeper"},
    };
    for (const auto& [damage, change, why] : cases) {
        SCOPED_TRACE(damage);
        // A fresh copy for each case keeps the changes from piling up.
        auto record = shipped;
        change(record);
        // The 0 marks plain JSON, so the edited record needs no encryption and is refused for its
        // values.
        const std::string content = "0" + record.dump();
        Files::Write(file, content);
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<FatalError>(AllOf(HasSubstr(file.string()), HasSubstr(why))));
        Stop();
        EXPECT_EQ(Files::Read(file), content);
        TakeErrors();
    }
    // The record as it was still starts the game.
    Files::Write(file, "0" + shipped.dump());
    Restart();
}

TEST_F(StartUp, AMapTheGameDoesNotHaveIsReportedOnceAndKeptWhileTheRestPlays) {
    Restart();
    const fs::path file = SaveDataMgr::FILEPATH("PlayerSaveData.json");
    const std::string key = engine::Settings::TextNamed("save_key");
    // Accepts both forms, since the test writes the record plain while the game may have stored it
    // encrypted.
    const auto read = [&] {
        const std::string content = Files::Read(file);
        return nlohmann::ordered_json::parse(content[0] == '0' ? content.substr(1)
                                                               : SaveDataMgr::AesDecrypt(content.substr(1), key));
    };
    auto record = read();
    Stop();
    // Both flags are true so that counting this map would show: the highest open map would be 99
    // and not 1, and the passed maps 1 and not 0.
    const nlohmann::ordered_json stranger = {{"Id", 99}, {"UnlockCondition", 98}, {"Unlock", true}, {"Pass", true}};
    record["mapInfoList"].push_back(stranger);
    // A known starting amount: with the 5 added below, the saved record must hold 45.
    record["playerInfo"]["Gem"] = 40;
    Files::Write(file, "0" + record.dump());

    Restart();
    driver->Until("UIMain");
    // The menu's map cards scroll to the highest open map and draw each card it passes.
    Play("tap UIMain/RightArrow\nwait 1\ntap UIMain/LeftArrow\nwait 1\nexpect text:UIMain/MapName has \"1.\"");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("map 99"))));
    EXPECT_EQ(MapInfoManager::Instance().GetMaxUnLockMapId(), 1);
    EXPECT_EQ(MapInfoManager::Instance().GetPassedMapCount(), 0);

    // Progress made meanwhile is written with the stranger's entry as it was.
    PlayerInfoManager::Instance().UpdateGem(5);
    MapInfoManager::Instance().UnLockMap(2);
    Stop();
    const auto saved = read();
    EXPECT_EQ(saved["playerInfo"]["Gem"], 45);
    EXPECT_EQ(saved["mapInfoList"].back(), stranger);
    EXPECT_EQ(saved["mapInfoList"].size(), record["mapInfoList"].size());
    // Map 2 is opened in the entry it already has, at index 1, which is why the list keeps its
    // size.
    EXPECT_EQ(saved["mapInfoList"][1]["Unlock"], true);
    Restart();
    // The entry is still in the record, so a new start reports it again: once for each start, not
    // once for good.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace game
