/*
 * Tests how save records and map files are written, read again and protected from failures. A
 * record is changed in memory, marked with SetDirty and written in the next Step or at shutdown; a
 * Restart then shows what the file really holds. The openssl tool deciphers the files
 * independently, so a mistake shared by the game's own writer and reader would still show.
 * Failures come from failingStep and failingFile, which are global and must be reset, or from
 * files that a test damages itself while the engine is stopped or before it restarts.
 */
#include <gmock/gmock.h>

#include <cerrno>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/FailingWrites.h"
#include "core/files/FileManager.h"
#include "core/saves/SaveDataMgr.h"
#include "core/saves/SettingData.h"
#include "core/saves/example/TestData.h"
#include "engine/assets/Assets.h"
#include "engine/system/Files.h"
#include "screens/guide/GuideSaveData.h"
#include "support/EngineTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::ThrowsMessage;

// Sixteen characters, as AES-128 takes a key of 16 bytes.
constexpr const char* SaveKey = "0123456789abcdef";
// Its length is free, as only its MD5 is used: those 16 bytes are the two 8-byte keys of
// Triple-DES.
constexpr const char* DataKey = "mapkey-for-tests";

// Runs a shell command and gives what it printed; an empty optional when it failed.
std::optional<std::string> Shell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, count);
    // The pipe has been read to its end by now, so the command cannot be stuck on a full pipe
    // while pclose waits for it. Whatever a failed command printed is dropped.
    if (pclose(pipe) != 0) return std::nullopt;
    return out;
}

// Gives the bare names in sorted order, as a directory is listed in no particular order and the
// tests compare whole lists.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

std::string Hex(std::string_view bytes) {
    std::string hex;
    // The byte is taken as unsigned, so one above 0x7f still gives two digits and no minus sign.
    // The character '0' becomes "30", and a key of 16 characters the 32 digits that openssl's -K
    // takes.
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

// Gives each test an engine that runs under the two keys above, with helpers to change a record
// and to open files without the game's own code.
class SaveRecords : public EngineTest {
protected:
    void SetUp() override {
        // The settings are replaced first and the engine restarted after, so that it runs with
        // these keys.
        OverrideSettings(fmt::format(R"({{"save_key": "{}", "data_key": "{}"}})", SaveKey, DataKey));
        Restart();
    }
    void TearDown() override {
        // A test that stops early at a failed ASSERT may leave a step failing. It is cleared
        // before the base class ends the test, so that neither its work nor the next test meets
        // the failure.
        failingStep = Failing::None;
        failingError = 0;
        EngineTest::TearDown();
    }

    // Also while no engine runs.
    fs::path SettingFile() const { return folder / "data/Save/Setting.json"; }
    // Asks the manager anew at each call, so after a Restart it gives the record of the new run; a
    // pointer kept from before would not. Within the fixture this name hides engine::Settings,
    // which therefore has to be written with its namespace.
    static std::shared_ptr<SettingData> Settings() { return SaveDataMgr::Instance().LoadData<SettingData>(); }

    // A record file as the standard tool reads it: the flag dropped, the rest Base64 of AES-128-ECB.
    std::optional<nlohmann::json> OpenedByTool(const fs::path& file) {
        const std::string content = Files::Read(file);
        // The first character tells how the rest is stored: '1' for enciphered, while a '0' is
        // followed by plain JSON. Anything but '1' gives an empty optional here.
        if (content.empty() || content[0] != '1') return std::nullopt;
        // The tool would take the flag for a part of the Base64, so the rest goes to a file of its
        // own.
        Files::Write(folder / "body", content.substr(1));
        const auto plain = Shell(fmt::format("openssl enc -d -aes-128-ecb -K {} -base64 -A -in '{}'", Hex(SaveKey),
                                             (folder / "body").string()));
        if (!plain) return std::nullopt;
        return nlohmann::json::parse(*plain);
    }

    // A map file as the standard tool reads it: Base64 of two-key Triple-DES under the key text's MD5.
    static std::optional<std::string> MapOpenedByTool(const fs::path& file) {
        return Shell(
            fmt::format("openssl enc -d -des-ede -K \"$(printf %s '{}' | openssl md5 -r | cut -c1-32)\" "
                        "-base64 -A -in '{}'",
                        DataKey, file.string()));
    }

    // Both calls of Settings must give the same object, or the mark would miss the change. The
    // write itself happens in the Step, so the file is up to date when this returns, unless
    // writing failed.
    void SetMute(bool mute) {
        Settings()->mute = mute;
        Settings()->SetDirty();
        Step();
    }
};

TEST_F(SaveRecords, RecordAndMapFilesAreReadByTheStandardTool) {
    Settings();
    // No Step has run yet: the first load of a record that has no file writes its defaults at
    // once. The comparison is of parsed JSON, so spaces and the order of members do not matter.
    const auto first = OpenedByTool(SettingFile());
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, nlohmann::json::parse(R"({"mute": false, "GetFileName": "Setting.json", "isFirstLoad": true})"));
    const auto version = OpenedByTool(SaveDataMgr::FILEPATH("SaveVersion.json"));
    ASSERT_TRUE(version);
    EXPECT_EQ((*version)["saveDataVersion"], SaveDataMgr::Instance().SAVE_DATA_VERSION());

    SetMute(true);
    EXPECT_EQ((*OpenedByTool(SettingFile()))["mute"], true);
    const std::string content = Files::Read(SettingFile());
    // The Base64 stands on a single line, which is how the tool's -A option reads it.
    EXPECT_EQ(content.find_first_of("\r\n"), std::string::npos);

    // A map written over a longer one keeps nothing of it, and the same text always gives the same file.
    const fs::path maps = Application::DataFolder() / "Map";
    fs::create_directories(maps);
    FileManager::SaveData(maps, "Map7", R"({"rooms": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]})");
    FileManager::SaveData(maps, "Map7", R"({"rooms": []})");
    EXPECT_EQ(MapOpenedByTool(maps / "Map7"), R"({"rooms": []})");
    // The cipher takes no salt or starting value, so equal texts must give equal bytes.
    const std::string once = Files::Read(maps / "Map7");
    FileManager::SaveData(maps, "Map7", R"({"rooms": []})");
    EXPECT_EQ(Files::Read(maps / "Map7"), once);
    std::string read;
    FileManager::GetData("Map7", {WholeRun(), [&](const std::string& text) { read = text; }});
    // The callback has run by the time GetData returns, so the text can be compared without a
    // Step.
    EXPECT_EQ(read, R"({"rooms": []})");
}

TEST_F(SaveRecords, TheShippedMapsAreInTheSameFormat) {
    // The shipped maps were made under the shipped key.
    OverrideSettings("{}");
    Restart();
    std::string map;
    FileManager::GetData("Map1", {WholeRun(), [&](const std::string& text) { map = text; }});
    const std::string key = engine::Settings::TextNamed("data_key");
    const auto tool =
        Shell(fmt::format("openssl enc -d -des-ede -K \"$(printf %s '{}' | openssl md5 -r | cut -c1-32)\" "
                          "-base64 -A -in '{}'",
                          key, FileManager::GetValidPath("Map1", FileManager::FileType::Map).string()));
    ASSERT_TRUE(tool);
    // The tool and the game's own reader must agree on the whole text, and not just both succeed.
    EXPECT_EQ(*tool, map);
    EXPECT_TRUE(nlohmann::json::parse(map).is_object());
}

// Takes a record, then a map, through a failure at each step of writing. The name of each case
// must also appear in the logged error, which ties the message to the step that failed.
TEST_F(SaveRecords, AWriteThatFailsAtAnyStepLeavesTheOldRecord) {
    const std::pair<const char*, Failing> cases[] = {
        {"open", Failing::None}, {"write", Failing::Write}, {"sync", Failing::Sync}, {"replace", Failing::Replace}};
    SetMute(false);
    const std::string old = Files::Read(SettingFile());
    // Files are chosen by a text within their path, so this covers "Setting.json.temp" as well as
    // the record itself.
    failingFile = "Setting.json";
    for (const auto& [name, step] : cases) {
        SCOPED_TRACE(name);
        // The temporary file cannot be opened where a folder has its name.
        if (step == Failing::None) fs::create_directory(SettingFile().string() + ".temp");
        // For the "open" case this is None: there the folder made above causes the failure.
        failingStep = step;
        SetMute(true);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("存档出错"), HasSubstr(name))));
        EXPECT_EQ(Files::Read(SettingFile()), old);

        // Failing still at exit, the record is said to be lost. The next run reads the old one; a new mark writes
        // the new one.
        Stop();
        // The failed record is still marked, so the shutdown tries it once more, fails at the same
        // step and reports the loss.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Setting.json is not saved"), HasSubstr(name))));
        failingStep = Failing::None;
        // Takes away the folder of the "open" case. Where nothing has that name, remove does
        // nothing and does not throw.
        fs::remove(SettingFile().string() + ".temp");
        EXPECT_EQ(Files::Read(SettingFile()), old);
        Restart();
        EXPECT_FALSE(Settings()->mute);
        SetMute(true);
        EXPECT_EQ((*OpenedByTool(SettingFile()))["mute"], true);
        // The next round expects the bytes in `old` again. Writing the unmuted record brings them
        // back, as the same text always enciphers to the same bytes.
        SetMute(false);
    }
    EXPECT_THAT(FilesIn(SaveDataMgr::ROOTPATH()), ElementsAre("SaveVersion.json", "Setting.json"));

    // A map too stays as it was, and the failure reaches the caller.
    const fs::path maps = Application::DataFolder() / "Map";
    fs::create_directories(maps);
    FileManager::SaveData(maps, "Map7", "old");
    failingFile = "Map7";
    for (const Failing step : {Failing::Write, Failing::Sync, Failing::Replace}) {
        failingStep = step;
        // A map has no later Step to try again in, so its failure is thrown to the caller instead
        // of being logged as a record's is.
        EXPECT_THROW(FileManager::SaveData(maps, "Map7", "new"), std::system_error);
        failingStep = Failing::None;
        EXPECT_EQ(MapOpenedByTool(maps / "Map7"), "old");
    }
    // The test removes no temporary file here, so a failed write has to clear away its own, even
    // when the last step, replacing, is the one that fails.
    EXPECT_THAT(FilesIn(maps), ElementsAre("Map7"));
}

TEST_F(SaveRecords, AMarkedRecordIsWrittenAtShutdown) {
    Settings()->mute = true;
    Settings()->SetDirty();
    // No Step comes between the mark and the restart, so only the shutdown can have written the
    // record.
    Restart();
    EXPECT_TRUE(Settings()->mute);
}

// The game writes no record that it would refuse at the next start: one just within the limit is written and read
// again, one past it is refused by name and the file keeps the record before.
TEST_F(SaveRecords, ARecordIsWrittenOnlyIfItCanBeReadAgain) {
    const fs::path file = SaveDataMgr::ROOTPATH() / "TestData.json";
    // Each entry is {"tc_field":0.5} and a comma.
    for (const std::size_t entries : {60'000, 62'000}) {
        SCOPED_TRACE(entries);
        // An entry and its comma take 17 bytes. 62,000 of them make 1,054,000, less the last comma
        // and plus 120 for the rest of the record: the 1,054,119 of the message. 60,000 make about
        // 1,020,000, which is within 1,048,576.
        SaveDataMgr::Instance().LoadData<TestData>()->test_field3.resize(entries);
        SaveDataMgr::Instance().LoadData<TestData>()->SetDirty();
        const std::string before = Files::Read(file);
        Step();
        if (entries == 60'000) {
            EXPECT_THAT(TakeErrors(), IsEmpty());
        } else {
            EXPECT_THAT(TakeErrors(), ElementsAre("存档出错: TestData.json is left as it was: the record would be "
                                                  "1,054,119 bytes long, more than the 1,048,576 that a save file may "
                                                  "hold"));
            EXPECT_EQ(Files::Read(file), before);
        }
        Restart();
        // Both rounds end with 60,000: in the second, the 62,000 entries were only in memory, and
        // the restart reads the file of the first round.
        EXPECT_THAT(SaveDataMgr::Instance().LoadData<TestData>()->test_field3, SizeIs(60'000));
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

TEST_F(SaveRecords, ALeftoverTemporaryFileTakesThePlaceOfAMissingRecordOnlyWhenItParses) {
    SetMute(true);
    const std::string written = Files::Read(SettingFile());
    const fs::path leftover = SettingFile().string() + ".temp";
    // An empty `record` means that there is no record file at all, while an empty `temporary`
    // still makes a file, one of no bytes. `mute` is what the next run must read.
    struct Case {
        const char* name;
        std::string record, temporary;
        bool mute;
    };
    // The record on file is muted; the first-run default is not.
    const Case cases[] = {
        {"whole", "", written, true},
        {"cut short", "", written.substr(0, written.size() / 2), false},
        {"empty", "", "", false},
        {"beside the record", written, "1garbage", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The engine is stopped before its files are changed, so that its shutdown cannot write
        // over them.
        Stop();
        fs::remove(SettingFile());
        if (!each.record.empty()) Files::Write(SettingFile(), each.record);
        // Written directly: Files::Write would itself go through a ".temp".
        std::FILE* file = std::fopen(leftover.c_str(), "w");
        std::fwrite(each.temporary.data(), 1, each.temporary.size(), file);
        std::fclose(file);
        Restart();
        EXPECT_EQ(Settings()->mute, each.mute);
        // The record file is whole again in each case, also where the leftover was useless and the
        // defaults were taken.
        EXPECT_EQ(OpenedByTool(SettingFile()).value()["mute"], each.mute);
        if (each.record.empty()) {
            // With the record missing, the leftover is gone either way, used or thrown away.
            // Beside a record it may stay, so that case is not checked and the file is removed
            // below.
            EXPECT_FALSE(fs::exists(leftover));
        }
        fs::remove(leftover);
    }
}

TEST_F(SaveRecords, ABackupComesBackAndAMissingOneDeletesNothing) {
    Settings();
    const std::string before = Files::Read(SettingFile());
    // Nothing has been backed up yet: the call says so with its result and two errors, and both
    // the file and the record in memory stay as they were.
    EXPECT_FALSE(SaveDataMgr::Instance().LoadBackUp());
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    EXPECT_EQ(Files::Read(SettingFile()), before);
    EXPECT_FALSE(Settings()->mute);

    SetMute(true);
    ASSERT_TRUE(SaveDataMgr::Instance().BackUp());
    EXPECT_THAT(FilesIn(Application::DataFolder() / "BackUp"), ElementsAre("SaveVersion.json", "Setting.json"));
    // Makes the running record differ from its backup, so that the check after loading proves
    // something.
    SetMute(false);
    ASSERT_TRUE(SaveDataMgr::Instance().LoadBackUp());
    // The value is back without a restart, so the record in memory is replaced too. `before` is
    // the unmuted file, so the check below shows that the file on disk changed as well.
    EXPECT_TRUE(Settings()->mute);
    EXPECT_NE(Files::Read(SettingFile()), before);
}

TEST_F(SaveRecords, ANumberThatMeansNothingDamagesTheRecordWhichIsLeftAlone) {
    // Both texts go under "later", a name that is no member of the record: the limits on depth and
    // length hold for the whole text, including what the record would not use.
    const std::string deep = std::string(20, '[') + std::string(20, ']');
    const std::string longest = std::string(1 << 20, ' ');
    // The type of a record is fixed when LoadData is compiled, so each case carries the call for
    // its own type.
    const auto guide = [] { SaveDataMgr::Instance().LoadData<GuideSaveData>(); };
    const auto setting = [] { SaveDataMgr::Instance().LoadData<SettingData>(); };
    const auto test = [] { SaveDataMgr::Instance().LoadData<TestData>(); };
    struct Case {
        std::function<void()> load;
        const char* file;
        std::string record;
        const char* why;
    };
    // The numbers fail in different ways: 1.5 is not whole, 9223372036854775808 is one more than a
    // signed 64-bit number holds, 3 is past the last state, and 1e39 is beyond the greatest float,
    // about 3.4e38. `why` is a part of the message that tells the cases apart.
    const Case cases[] = {
        // A finished guide read as 1.5 would have run again.
        {guide, "GuideSaveData.json", R"({"guideStatus": [{"guideType": 0, "guideState": 1.5}]})", "guideState"},
        {guide, "GuideSaveData.json", R"({"guideStatus": [{"guideType": 0, "guideState": 1e308}]})", "guideState"},
        {guide, "GuideSaveData.json", R"({"guideStatus": [{"guideState": 9223372036854775808}]})", "guideState"},
        {guide, "GuideSaveData.json", R"({"guideStatus": [{"guideState": 3}]})", "from 0 to 2"},
        {guide, "GuideSaveData.json", R"({"guideStatus": [{"guideType": -1}]})", "guideType"},
        {guide, "GuideSaveData.json", R"({"guideStatus": [{"guideStep": [2.5]}]})", "guideStep"},
        {guide, "GuideSaveData.json", R"({"guideStatus": [{"guideStep": 2}]})",
         "guideStatus[0].guideStep is 2, not a list"},
        {guide, "GuideSaveData.json", R"({"guideStatus": {"guideType": 0}})", "not a list"},
        {guide, "GuideSaveData.json", R"({"guideStatus": [7]})", "guideStatus[0] is 7, not an object"},
        {setting, "Setting.json", R"({"mute": 1})", "(mute is 1, not true or false)"},
        {setting, "Setting.json", R"({"mute": false, "later": )" + deep + "}", "nested deeper"},
        {setting, "Setting.json", R"({"mute": false, "later": ")" + longest + "\"}", "longer than"},
        {test, "TestData.json", R"({"test_field1": 1e308})", "test_field1"},
        {test, "TestData.json", R"({"test_field3": [{"tc_field": 1e39}]})", "tc_field"},
    };
    for (const auto& [load, name, record, why] : cases) {
        // Cut to 80 characters, as one of the records is over a megabyte long.
        SCOPED_TRACE(record.substr(0, 80));
        const fs::path file = folder / "data/Save" / name;
        // Enciphered properly under the right key, so that only the JSON inside can be the reason
        // for the refusal.
        const std::string content = "1" + SaveDataMgr::AesEncrypt(record, SaveKey);
        Files::Write(file, content);
        Restart();
        EXPECT_THAT(load,
                    ThrowsMessage<FatalError>(AllOf(HasSubstr(file.string()), HasSubstr("removing it starts afresh"),
                                                    HasSubstr(why), Not(HasSubstr("\n")))));
        // The content is compared after the shutdown, as that too must not write defaults over the
        // refused record.
        Stop();
        EXPECT_EQ(Files::Read(file), content);
        fs::remove(file);
    }

    // Each state of a guide is read as itself.
    Files::Write(
        folder / "data/Save/GuideSaveData.json",
        R"(0{"guideStatus": [{"guideType": 0, "guideState": 2, "guideStep": [3, 1]}, {"guideState": 1}, {}]})");
    // The record above begins with the flag 0 and is plain JSON, so the reader takes unenciphered
    // files too.
    Restart();
    const auto read = SaveDataMgr::Instance().LoadData<GuideSaveData>();
    ASSERT_THAT(read->guideStatus, SizeIs(3));
    EXPECT_EQ(read->guideStatus[0].guideState, GuideStateDefine::Finished);
    EXPECT_THAT(read->guideStatus[0].guideStep, ElementsAre(3, 1));
    EXPECT_EQ(read->guideStatus[1].guideState, GuideStateDefine::Fit);
    // The third entry is an empty object: members that are left out keep their defaults.
    EXPECT_EQ(read->guideStatus[2].guideState, GuideStateDefine::Unbegin);
}

TEST(VersionLessThan, OrdersByTheFirstPartThatDiffers) {
    // Parts are compared as numbers, so 3 comes before 10, and the first difference decides:
    // 1.10.0 is not below 1.9.9. Equal versions give false, and so does a text that is not three
    // numbers, such as "1.2" or "1.0.x", on whichever side the cases have it.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.9.0", "2.0.0", true},  {"2.0.0", "1.9.0", false},  {"1.2.3", "1.2.3", false},
        {"1.2.3", "1.2.10", true}, {"1.10.0", "1.9.9", false}, {"0.0.1", "0.1.0", true},
        {"1.2", "1.3.0", false},   {"a.b.c", "1.0.0", false},  {"1.0.0", "1.0.x", false},
    };
    for (const auto& [version, reference, less] : cases) {
        EXPECT_EQ(SaveDataMgr::VersionLessThan(version, reference), less) << version << " < " << reference;
    }
}

}  // namespace
}  // namespace game
