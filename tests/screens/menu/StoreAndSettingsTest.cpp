/*
 * Drives the store page's rewarded videos, the sound setting, the loading popup and two trial
 * screens. A video watched to its end sends a report, and the server's answer decides whether its
 * five gems are paid, so the tests steer the outcome through server.On. The limit of three a day
 * holds even while the counter on show lags behind the videos watched. Where something is meant to
 * last, the test restarts the game and looks again.
 */
#include <atomic>
#include <thread>

#include "MenuTest.h"
#include "core/saves/SaveDataMgr.h"
#include "core/saves/SettingData.h"
#include "core/sound/SoundManager.h"
#include "core/startup/GameManager.h"
#include "engine/assets/Localization.h"
#include "engine/audio/AudioSource.h"
#include "engine/http/HttpClient.h"
#include "engine/ui/widgets/Image.h"
#include "screens/menu/UIMain.h"
#include "screens/menu/dialogs/UILoading.h"
#include "screens/menu/dialogs/UISetting.h"
#include "screens/widgets/UITestScreens.h"

namespace game {
namespace {

class StorePageTest : public MenuTest {
protected:
    void ToStore() { Play("until UIMain\ntap UIMain/StoreTab\nwait 0.5"); }
    static std::string FreeVideos() { return TextOf("UIMain/FreeCount"); }
    // The text is built from the localization, so the tests compare the number left and not one
    // language's wording.
    static std::string Saying(int left) { return Localization::FormatNamed("Store/free_count", left); }
};

TEST_F(StorePageTest, ThreeVideosADayThenNoneUntilTomorrow) {
    ToStore();
    EXPECT_EQ(FreeVideos(), Saying(3));
    const int gems = Gems();

    // One closed before its end is not counted.
    driver->Tap("UIMain/Video");
    driver->Until("HouseVideo");
    driver->Tap("HouseVideo/Close");
    driver->UntilGone("HouseVideo");
    Wait(1);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(FreeVideos(), Saying(3));

    for (int watched = 1; watched <= 3; ++watched) {
        driver->Tap("UIMain/Video");
        WatchVideoToItsEnd();
        // The gems come with the server's answer, so they are waited for before the counter is
        // read: after the second video there are 10 more gems and one video left.
        ASSERT_TRUE(WaitUntil([&] { return Gems() == gems + 5 * watched; }));
        EXPECT_EQ(FreeVideos(), Saying(3 - watched));
    }
    // Looks the button up at each call, as it is used again after the game has been restarted.
    const auto grey = [] { return playtest::FindAll("UIMain/Video").front()->Get<Image>()->IsGrey(); };
    EXPECT_TRUE(grey());
    driver->Tap("UIMain/Video");
    Wait(1);
    EXPECT_TRUE(playtest::FindAll("HouseVideo").empty());
    EXPECT_EQ(Gems(), gems + 15);
    EXPECT_EQ(ReportsSince(0, 3), std::vector<Report>(3, {"ad", "", 5}));

    Restart();
    ToStore();
    EXPECT_EQ(FreeVideos(), Saying(0));

    Launch();
    // Moved between Launch and the end of loading, so that the game finishes loading with the
    // clock a day ahead.
    Time::Simulate(std::chrono::system_clock::now() + std::chrono::days(1));
    ASSERT_TRUE(WaitUntil([] { return GameManager::Instance() && GameManager::Instance()->completeLoad; }));
    ToStore();
    EXPECT_EQ(FreeVideos(), Saying(3));
    EXPECT_FALSE(grey());
    EXPECT_EQ(Gems(), gems + 15);
}

// A refused report takes the day's video all the same; the counter says so only once the menu is filled again.
TEST_F(StorePageTest, ARefusedReportGivesNoGemsButUsesTheVideo) {
    server.On(ReportPath, Reply{R"({"code":1001})"});
    ToStore();
    const int gems = Gems();
    driver->Tap("UIMain/Video");
    WatchVideoToItsEnd();
    // No gems will come to wait for, so the report's arrival marks that the video was handled.
    ASSERT_TRUE(WaitUntil([&] { return Reports().size() == 1; }));
    Wait(1);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(FreeVideos(), Saying(3));
    Restart();
    ToStore();
    EXPECT_EQ(FreeVideos(), Saying(2));
}

// The server answers only after the fourth try; the counter has not moved by then.
TEST_F(StorePageTest, ASlowServerLetsNoVideoPastTheDaysThree) {
    // Atomic, as the server's handler polls it on another thread than the one that sets it.
    std::atomic<bool> answer = false;
    server.On(ReportPath, [&](const LoopbackServer::Request&) {
        while (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return Reply{R"({"code":0})"};
    });
    ToStore();
    // The reports hang for as long as the test takes, which a slow machine may stretch past the game's time-outs.
    Service<HttpClient>().SetTimeOuts({.connect = HttpClient::Duration(60), .transfer = HttpClient::Duration(60)});
    // The reports stay unanswered, so a driver that waited for other threads would be held up by
    // them.
    waitForThreads = driver->waitForThreads = false;
    for (int watched = 1; watched <= 3; ++watched) {
        TapVideoWhenReady("UIMain/Video");
        WatchVideoToItsEnd();
    }
    // Three reports are pending and the label still promises three videos; the next tap must be
    // refused because of what is pending, not because of the label.
    EXPECT_EQ(FreeVideos(), Saying(3));
    TapVideoWhenReady("UIMain/Video");
    Wait(1);
    EXPECT_TRUE(playtest::FindAll("HouseVideo").empty());
    // The checks above are EXPECTs, so a failed one still gets here and releases the waiting
    // handlers.
    answer = true;
    waitForThreads = driver->waitForThreads = true;
    EXPECT_EQ(ReportsSince(0, 3).size(), 3u);
    Wait(1);
    EXPECT_EQ(Gems(), 15);
    EXPECT_EQ(FreeVideos(), Saying(0));
}

class SettingsTest : public MenuTest {
protected:
    static bool AllMuted() {
        const auto sources = SoundManager::Instance()->Object().GetAllInChildren<AudioSource>();
        // all_of is true for an empty list, so without the first condition a game with no sources
        // at all would pass for muted.
        return !sources.empty() && std::ranges::all_of(sources, &AudioSource::IsMuted);
    }
    static bool ShowsSoundOff() {
        const UISetting& popup = *Showing<UISetting>();
        return popup.uiSoundImage->sprite == popup.spriteSoundOff;
    }
};

TEST_F(SettingsTest, SoundSwitchedOffStaysOffAfterARestart) {
    for (const bool off : {true, false}) {
        SCOPED_TRACE(off);
        Play("until UIMain\ntap UIMain/Settings\nuntil UISetting");
        EXPECT_EQ(ShowsSoundOff(), !off);
        // A tap on Sound closes the popup as well, so its picture is checked later by opening it
        // again.
        driver->Tap("UISetting/Sound");
        driver->UntilGone("UISetting");
        EXPECT_EQ(AllMuted(), off);
        Restart();
        EXPECT_EQ(SaveDataMgr::Instance().LoadData<SettingData>()->mute, off);
        EXPECT_EQ(AllMuted(), off);
        Play("until UIMain\ntap UIMain/Settings\nuntil UISetting");
        EXPECT_EQ(ShowsSoundOff(), off);
        // Leaving by Close must not switch the sound.
        Play("tap UISetting/Close\ngone UISetting");
        EXPECT_EQ(AllMuted(), off);
    }
}

TEST_F(SettingsTest, IsOfferedOnTheMapPageOnly) {
    const std::pair<const char*, bool> pages[] = {
        {"UIMain/StoreTab", false}, {"UIMain/TalentTab", false}, {"UIMain/MapTab", true}};
    driver->Until("UIMain");
    for (const auto& [tab, offered] : pages) {
        driver->Tap(tab);
        Wait(0.5f);
        EXPECT_EQ(IsShown("UIMain/Settings"), offered) << tab;
    }
}

using LoadingPopupTest = MenuTest;

TEST_F(LoadingPopupTest, ShowsItsTipUntilDismissed) {
    driver->Until("UIMain");
    for (const std::string& tip : {Localization::GetNamed("Common/loading"), std::string("Digging deeper")}) {
        // The first tip is the default one, asked for by leaving the argument out.
        tip == Localization::GetNamed("Common/loading") ? UILoading::Show() : UILoading::Show(tip);
        driver->Until("UILoading");
        EXPECT_EQ(TextOf("UILoading/Tips"), tip);
        // Having no tap point means that Start cannot be reached while the popup is up.
        EXPECT_FALSE(playtest::TapPointOf("UIMain/Start"));
        UILoading::Dismiss();
        driver->UntilGone("UILoading");
        EXPECT_TRUE(playtest::TapPointOf("UIMain/Start"));
    }
}

using TrialScreensTest = MenuTest;

TEST_F(TrialScreensTest, OpenFromTheirDefaultPathsAndClose) {
    driver->Until("UIMain");
    UITest1::Show();
    UITest2::Show();
    driver->Until("UITest1");
    driver->Until("UITest2");
    UIManager::Instance()->HideView<UITest1>();
    UIManager::Instance()->HideView<UITest2>();
    driver->UntilGone("UITest1");
    driver->UntilGone("UITest2");
}

}  // namespace
}  // namespace game
