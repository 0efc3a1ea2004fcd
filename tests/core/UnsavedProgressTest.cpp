#include <gmock/gmock.h>

#include "core/FailingWrites.h"
#include "core/saves/SaveDataMgr.h"
#include "core/saves/SaveNotices.h"
#include "data/profile/PlayerInfoManager.h"
#include "data/profile/PlayerSaveData.h"
#include "engine/assets/Localization.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "game_support/GameTest.h"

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
