#include <gmock/gmock.h>

#include "core/FailingWrites.h"
#include "core/saves/SaveDataMgr.h"
#include "core/saves/SaveNotices.h"
#include "data/profile/PlayerInfoManager.h"
#include "data/profile/PlayerSaveData.h"
#include "engine/assets/Localization.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/world/WorldText.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Text.h"
#include "game_support/GameTest.h"
#include "playtest/Facts.h"
#include "screens/common/UISaveNotice.h"
#include "sdk/ads/AdUtils.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A profile on a disk that refuses its writes, played as far as the menu.
class UnsavedProgress : public GameTest {
protected:
    void SetUp() override {
        Restart();
        driver->Until("UIMain");
    }
    void TearDown() override {
        failingStep = Failing::None;
        failingError = 0;
        GameTest::TearDown();
    }

    fs::path Profile() const { return SaveDataMgr::FILEPATH("PlayerSaveData.json"); }
    // The file as the record now in play would be written.
    static std::string Written() {
        return SaveDataMgr::Instance().EncryptData(*PlayerInfoManager::Instance().playerSaveData);
    }
    // What the player reads on the notice, or nothing when none is up.
    static std::optional<std::string> Notice() { return playtest::TextOf("UISaveNotice/Text"); }
    // Whether the toast that progress is saved again comes within that many seconds.
    bool SavedAgainIsToasted(float seconds) {
        const std::string savedAgain = Localization::Get(SaveNotices::SavedAgainTerm);
        return WaitUntil([&] { return playtest::TextOf("UIToast/Text") == savedAgain; }, seconds);
    }
    static std::string CannotSave(SaveCause cause, const fs::path& where = SaveDataMgr::ROOTPATH()) {
        return Localization::Format(SaveNotices::CannotSaveTerm, where.string(),
                                    Localization::Get(SaveNotices::CauseTerm(cause)));
    }
    static std::vector<std::string> FilesIn() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(SaveDataMgr::ROOTPATH())) {
            names.push_back(entry.path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    }
    void Dismiss() {
        driver->Tap("UISaveNotice/Plate");
        driver->UntilGone("UISaveNotice");
    }
    // Gems won, as at the end of a match.
    void Win() {
        PlayerInfoManager::Instance().UpdateGem(5);
        Step(2);
    }
    // One of the store's videos watched to its end, and its gems come.
    void WatchStoreVideo() {
        const int gems = PlayerInfoManager::Instance().Player().Gem;
        driver->Tap("UIMain/StoreTab");
        driver->Tap("UIMain/Video");
        driver->Until("HouseVideo");
        driver->UntilGone("HouseVideo");
        ASSERT_TRUE(WaitUntil([&] { return PlayerInfoManager::Instance().Player().Gem > gems; }, 5));
        Step(2);
    }
    static fs::path PreferencesFile() { return Application::DataFolder() / "preferences.json"; }
    // Empty while there is none.
    static std::string PreferencesText() {
        return fs::exists(PreferencesFile()) ? Files::Read(PreferencesFile()) : std::string();
    }
    // Each file of the profile with what it holds; also after the game has stopped.
    static std::map<std::string, std::string> SaveFiles(const fs::path& saves) {
        std::map<std::string, std::string> files;
        if (!fs::exists(saves)) return files;
        for (const auto& entry : fs::directory_iterator(saves)) {
            files[entry.path().filename().string()] = Files::Read(entry.path());
        }
        return files;
    }
};

TEST_F(UnsavedProgress, AFailedWriteStaysDueIsToldOncePerCauseAndIsSavedOnceWritingWorks) {
    struct Case {
        Failing step;
        int error;
        SaveCause cause;
    };
    const Case cases[] = {
        {Failing::Write, ENOSPC, SaveCause::NoSpace},       {Failing::Write, EDQUOT, SaveCause::NoSpace},
        {Failing::Write, EROFS, SaveCause::ReadOnly},       {Failing::Write, EACCES, SaveCause::NoPermission},
        {Failing::Replace, EPERM, SaveCause::NoPermission}, {Failing::Sync, EIO, SaveCause::DiskError},
        {Failing::Replace, EXDEV, SaveCause::Other},
    };
    failingFile = "PlayerSaveData.json";
    for (const auto& [step, error, cause] : cases) {
        SCOPED_TRACE(std::strerror(error));
        const std::string before = Files::Read(Profile());
        failingStep = step;
        failingError = error;
        Win();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("存档出错"), HasSubstr(std::strerror(error)))));
        EXPECT_EQ(Notice(), CannotSave(cause));
        Dismiss();

        // Tried again a few seconds later and after more gems, and failing alike: nothing more is said.
        Win();
        Wait(6);
        EXPECT_THAT(TakeErrors(), IsEmpty());
        EXPECT_EQ(Notice(), std::nullopt);
        EXPECT_TRUE(PlayerInfoManager::Instance().playerSaveData->IsDitty());
        EXPECT_EQ(Files::Read(Profile()), before);
        EXPECT_THAT(FilesIn(), testing::Each(Not(testing::EndsWith(".temp"))));

        // Once the disk takes it, the next save point writes it, and says so once.
        failingStep = Failing::None;
        EXPECT_TRUE(SavedAgainIsToasted(6));
        EXPECT_EQ(Files::Read(Profile()), Written());
        driver->UntilGone("UIToast");
        Win();
        EXPECT_EQ(Files::Read(Profile()), Written());
        EXPECT_FALSE(SavedAgainIsToasted(1));
        EXPECT_EQ(Notice(), std::nullopt);
    }
}

TEST_F(UnsavedProgress, AnotherCauseIsToldAgainAndWhatIsStillDueAtExitIsSaidToBeLost) {
    failingFile = "PlayerSaveData.json";
    failingStep = Failing::Write;
    Win();
    EXPECT_EQ(Notice(), CannotSave(SaveCause::NoSpace));
    failingError = EROFS;
    Wait(6);
    EXPECT_EQ(Notice(), CannotSave(SaveCause::ReadOnly));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left"), HasSubstr("Read-only file system")));

    const fs::path profile = Profile();
    const std::string before = Files::Read(profile);
    Stop();
    EXPECT_THAT(TakeErrors(), ElementsAre(profile.string() + " is not saved: cannot write " + profile.string() +
                                          ".temp: Read-only file system"));
    EXPECT_EQ(Files::Read(profile), before);

    // Tried once more at exit, it is saved if it can be.
    failingStep = Failing::None;
    Restart();
    driver->Until("UIMain");
    failingStep = Failing::Write;
    Win();
    TakeErrors();
    failingStep = Failing::None;
    const int gems = PlayerInfoManager::Instance().Player().Gem;
    Restart();
    EXPECT_EQ(PlayerInfoManager::Instance().Player().Gem, gems);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(UnsavedProgress, PreferencesThatCannotBeWrittenAreToldAndTriedAgainWithTheProfile) {
    const fs::path file = Application::DataFolder() / "preferences.json";
    failingFile = "preferences.json";
    failingStep = Failing::Write;
    Preferences::SetString("UserID", "someone");
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json.temp: No space left on device")));
    EXPECT_EQ(Notice(), CannotSave(SaveCause::NoSpace, Application::DataFolder()));
    EXPECT_TRUE(Preferences::Unsaved());

    failingStep = Failing::None;
    EXPECT_TRUE(SavedAgainIsToasted(6));
    EXPECT_FALSE(Preferences::Unsaved());
    EXPECT_THAT(Files::Read(file), HasSubstr("someone"));
    // What was said no longer holds, and goes.
    driver->UntilGone("UISaveNotice", 1);
}

// A store video is counted in the preferences and pays its gems into the profile: on disk, both or neither.
TEST_F(UnsavedProgress, AVideoIsCountedOnDiskOnlyWithTheGemsItPaid) {
    const fs::path profileFile = Profile(), preferencesFile = PreferencesFile();
    const std::string preferences = PreferencesText();
    const std::string profile = Files::Read(profileFile);
    const int gems = PlayerInfoManager::Instance().Player().Gem;
    // Only the folder of the profile refuses writes: the preferences beside it could be written.
    failingFile = SaveDataMgr::ROOTPATH().string() + "/";
    failingStep = Failing::Write;
    WatchStoreVideo();
    EXPECT_EQ(AdUtils::GetStoreGemAdCount(), AdUtils::StoreGemAdsPerDay - 1);
    EXPECT_EQ(Notice(), CannotSave(SaveCause::NoSpace));
    Wait(6);
    EXPECT_EQ(PreferencesText(), preferences);
    EXPECT_EQ(Files::Read(Profile()), profile);
    TakeErrors();

    // Still refused at exit, both are lost, and said so.
    Stop();
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({HasSubstr("PlayerSaveData.json is not saved"),
                                                     HasSubstr("preferences.json is not saved")}));
    EXPECT_EQ(fs::exists(preferencesFile) ? Files::Read(preferencesFile) : "", preferences);
    EXPECT_EQ(Files::Read(profileFile), profile);
    failingStep = Failing::None;
    Restart();
    driver->Until("UIMain");
    EXPECT_EQ(AdUtils::GetStoreGemAdCount(), AdUtils::StoreGemAdsPerDay);
    EXPECT_EQ(PlayerInfoManager::Instance().Player().Gem, gems);

    // Once the folder takes writes again, both are written at the same save point.
    failingStep = Failing::Write;
    WatchStoreVideo();
    TakeErrors();
    failingStep = Failing::None;
    ASSERT_TRUE(WaitUntil([&] { return Files::Read(Profile()) == Written(); }, 6));
    EXPECT_NE(PreferencesText(), preferences);
    Restart();
    EXPECT_EQ(AdUtils::GetStoreGemAdCount(), AdUtils::StoreGemAdsPerDay - 1);
    EXPECT_EQ(PlayerInfoManager::Instance().Player().Gem, gems + 5);

    // A video while the profile's folder fails and nothing else is due: the count waits for the gems all the same.
    driver->Until("UIMain");
    const std::string counted = PreferencesText();
    failingStep = Failing::Write;
    AdUtils::ShowStoreGemAd();
    Step(2);
    EXPECT_EQ(PreferencesText(), counted);
    TakeErrors();
}

// The folder of the profile deleted while the game runs: the next save point writes every record back, not only the
// one then due, those the run has not read yet included; and so does the exit when none is due.
TEST_F(UnsavedProgress, ASaveFolderDeletedUnderTheGameHasTheWholeProfileWrittenBack) {
    // Past the guide, with the first map won, and started again: some of the records are not read yet.
    Play("prepare 2");
    Step(2);
    const Json played = playtest::ReadFacts();
    ASSERT_EQ(played["maps_passed"], 1);
    Restart();
    const fs::path saves = SaveDataMgr::ROOTPATH();
    auto before = SaveFiles(saves);
    ASSERT_THAT(before, testing::Contains(testing::Key("GuideSaveData.json")));
    fs::remove_all(saves);
    EXPECT_EQ(playtest::ReadFacts()["guide"], played["guide"]);
    Win();
    before["PlayerSaveData.json"] = Written();
    EXPECT_EQ(SaveFiles(saves), before);

    fs::remove_all(saves);
    Stop();
    EXPECT_EQ(SaveFiles(saves), before);
    Restart();
    driver->Until("UIMain");
    const Json facts = playtest::ReadFacts();
    EXPECT_EQ(facts["maps_passed"], 1);
    EXPECT_EQ(facts["guide"], played["guide"]);
    EXPECT_EQ(facts["gems"], played["gems"].get<int>() + 5);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The folder is named by the player, and may hold what looks like a tag: the notice shows it letter for letter, in
// the one size and colour of the line it stands on.
TEST_F(UnsavedProgress, TheNoticeShowsAFolderNameAsItIs) {
    for (const char* name : {"saves<color=#FF0000>red</color><size=90>big", "saves</size>after"}) {
        SCOPED_TRACE(name);
        Stop();
        options.dataFolder = folder / name;
        fs::create_directories(options.dataFolder);
        Files::Write(options.dataFolder / "Save", "not a folder");
        Restart();
        driver->Until("UISaveNotice");
        TakeErrors();
        const std::string saves = (options.dataFolder / "Save").string();

        std::vector<TextLayout::Letter> letters;
        const auto label = playtest::FindAll("UISaveNotice/Text").front()->Get<Text>();
        for (const auto& line : label->Arranged().Lines()) std::ranges::copy(line.letters, back_inserter(letters));
        std::u32string shown;
        for (const auto& letter : letters) shown += letter.code;
        const std::u32string wanted(saves.begin(), saves.end());
        const std::size_t at = shown.find(wanted);
        ASSERT_NE(at, shown.npos);
        for (std::size_t i = at; i < at + wanted.size(); ++i) {
            EXPECT_EQ(letters[i].size, letters[at].size) << i - at;
            EXPECT_EQ(letters[i].color, letters[at].color) << i - at;
        }
        Stop();
        TakeErrors();
    }
}

// Where a widget stands on the canvas.
Box BoxOf(const std::string& name) {
    return playtest::FindAll(name).at(0)->Get<Rect>()->CanvasBox();
}

// The room on the canvas that a text standing in the world takes, left-aligned on its object as the trail's label is.
Box WorldTextBox(const std::string& name) {
    const Handle<SceneObject> object = playtest::FindAll(name).at(0);
    const auto& label = *object->Get<WorldText>();
    const Handle<Camera> camera = Camera::Main();
    const float scale = UnitsPerPixel * CanvasSize.y / (2 * camera->halfHeight);
    const Vec2 size = TextLayout(label.text, label.style).Size() * scale;
    const Vec2 origin = camera->WorldToScreen(object->Position());
    return {{origin.x, origin.y - size.y}, {origin.x + size.x, origin.y + size.y}};
}

// The boxes of those of the widgets named that are on screen now.
std::vector<Box> BoxesShown(std::initializer_list<const char*> names) {
    std::vector<Box> boxes;
    for (const char* name : names) {
        if (playtest::IsShown(name)) boxes.push_back(BoxOf(name));
    }
    return boxes;
}

// Waits for the notice, which is to come within a few seconds, and steps for as long as it is up, which it gives in
// seconds: at no frame does its plate cover what is to be kept in sight.
float WatchNotice(playtest::Driver& driver, const std::function<std::vector<Box>()>& kept) {
    const auto shown = [] { return playtest::IsShown("UISaveNotice/Plate"); };
    EXPECT_TRUE(driver.WaitUntil(shown, UISaveNotice::LongestWait + 0.5f));
    int frames = 0, covering = 0;
    for (; shown() && frames < 600; ++frames) {
        const Box plate = BoxOf("UISaveNotice/Plate");
        covering += std::ranges::count_if(kept(), [&](const Box& box) { return plate.Overlaps(box); });
        driver.Step();
    }
    EXPECT_EQ(covering, 0);
    return frames / 60.0f;
}

TEST_F(UnsavedProgress, TheNoticeCoversNeitherTheFirstMatchsCuesNorItsCountdown) {
    const fs::path saves = SaveDataMgr::ROOTPATH();
    Stop();
    fs::remove_all(saves);
    Files::Write(saves, "not a folder");
    Restart();
    driver->Until("UIMain");
    driver->Until("UISaveNotice");
    // Told on the menu, it is still up when the match begins.
    Play("start 1");
    ASSERT_TRUE(playtest::IsShown("UIGame/Ready/Seconds"));
    ASSERT_TRUE(playtest::IsShown("UIGame/Ready/Hint"));
    const float seconds = WatchNotice(*driver, [] {
        std::vector boxes = BoxesShown({"UIGame/Ready/Seconds", "UIGame/Ready/Hint"});
        boxes.push_back(WorldTextBox("NoviceGuidePanel/Label"));
        return boxes;
    });
    EXPECT_GT(seconds, 1);
    Stop();
    TakeErrors();
}

TEST_F(UnsavedProgress, TheNoticeAfterAWonMatchLeavesItsTitleInSightForItsWholeTime) {
    Play("prepare 1\nstart 1");
    failingFile = SaveDataMgr::ROOTPATH().string() + "/";
    failingStep = Failing::Write;
    Play("play good\nuntil UIGameOver");
    const float seconds = WatchNotice(*driver, [] { return BoxesShown({"UIGameOver/Title"}); });
    // Less the moments of its fading in and out.
    EXPECT_GT(seconds, UISaveNotice::ShowSeconds - 0.5);
    EXPECT_LE(seconds, UISaveNotice::ShowSeconds);
    EXPECT_TRUE(playtest::IsShown("UIGameOver/Title"));
    TakeErrors();
}

// A real folder that no one can write into, the administrator included: its place is taken by a file.
TEST_F(UnsavedProgress, AFolderThatCannotBeWrittenIsToldAtStartOnceAndTheGamePlays) {
    const fs::path saves = SaveDataMgr::ROOTPATH();
    Stop();
    fs::rename(saves, folder / "kept");
    Files::Write(saves, "not a folder");
    Restart();
    driver->Until("UIMain");
    driver->Until("UISaveNotice");
    EXPECT_EQ(Notice(), CannotSave(SaveCause::Other));
    const auto errors = TakeErrors();
    ASSERT_THAT(errors, ElementsAre("存档出错: cannot make the folder " + saves.string() + ": Not a directory"));
    Dismiss();

    // A fresh profile is in play, and is said to be lost at exit.
    Stop();
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("PlayerSaveData.json is not saved")));
    EXPECT_EQ(Files::Read(saves), "not a folder");
}

}  // namespace
}  // namespace game
