/*
 * Plays reward videos through the real menus and a running match, tapping what a player would tap.
 * One group runs with the plug-in in place, one with a plug-in that gives no entry object, and one
 * against servers that do not answer. The last two set up their condition in Restart, before the
 * game has loaded. Time::Scale shows whether the match stands still (0) or runs (1).
 */
#include "core/startup/GameManager.h"
#include "engine/assets/Localization.h"
#include "engine/bridge/Bridge.h"
#include "net/account/LoginManager.h"
#include "net/store/MyStoreManager.h"
#include "screens/devices/UIDeviceUpgrade.h"
#include "screens/match/MatchScreenTest.h"
#include "screens/match/popups/UIRepairDoor.h"
#include "sdk/ads/AdRewardVideo.h"
#include "sdk/ads/AdUtils.h"
#include "sdk/ads/android/Utils.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using VideosInTheGameTest = MatchScreenTest;

TEST_F(VideosInTheGameTest, AFreshStartLogsInAndHasAVideoReadyWithoutANetwork) {
    driver->Until("UIMain");
    EXPECT_TRUE(WaitUntil([] { return !LoginManager::Instance().UnionId.empty(); }, 5));
    EXPECT_TRUE(WaitUntil([] { return AdRewardVideo::Instance().IsAdAvailable(); }, 5));
}

TEST_F(VideosInTheGameTest, AFreeUpgradeNeedsTheWholeVideoAndTheMatchWaitsForIt) {
    StartQuietMatch();
    // The level is kept from before the first offer, so that both outcomes are measured against
    // the same start.
    const Handle<DiggingTower> digger = DiggingOf(UserRoom());
    const int level = digger->GetLevel();
    // Ends with the video open and the match stopped. The caller then decides whether to close the
    // video or to watch it through.
    const auto offerVideo = [&] {
        UIDeviceUpgrade::Show(digger, {});
        driver->Until("UIDeviceUpgrade");
        driver->Tap("UIDeviceUpgrade/Video/Buy");
        driver->Until("HouseVideo");
        EXPECT_EQ(Time::Scale(), 0);
    };

    offerVideo();
    // Closing early gives back the running match but neither the level nor the HasShown mark, so
    // the upgrade can be offered again.
    driver->Tap("HouseVideo/Close");
    driver->UntilGone("HouseVideo");
    Wait(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(digger->GetLevel(), level);
    EXPECT_FALSE(AdUtils::HasShown(TowerType::DigTower));

    UIManager::Instance()->HideView<UIDeviceUpgrade>();
    Wait(0.5f);
    offerVideo();
    WatchVideoToItsEnd();
    Wait(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(digger->GetLevel(), level + 1);
    EXPECT_TRUE(AdUtils::HasShown(TowerType::DigTower));
}

// The plug-in is there, but gives no entry object: as on a phone without the ad library.
class WithoutThePluginTest : public MatchScreenTest {
protected:
    void Restart() override {
        Launch();
        // Must come after Launch and before the frames below, because the game asks getInstance
        // for the entry object while it loads.
        Bridge::Define(Android::Utils::QuvMobYornPlugin).DefineValue("getInstance", BridgeRef());
        ASSERT_TRUE(WaitUntil([] { return GameManager::Instance() && GameManager::Instance()->completeLoad; }));
        Step(2);
    }
};

TEST_F(WithoutThePluginTest, TheMenuStillAppearsAndAVideoButtonOnlyToasts) {
    driver->Until("UIMain");
    // Taking the error checks that it was logged once, and also keeps TearDown from failing on it.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("QuvMobSDKYornPlugin pre Init failed!"));

    StartQuietMatch();
    UIDeviceUpgrade::Show(DiggingOf(UserRoom()), {});
    driver->Until("UIDeviceUpgrade");
    driver->Tap("UIDeviceUpgrade/Video/Buy");
    Step(2);
    EXPECT_EQ(TextOf("UIToast/Text"), Localization::GetNamed("AD_Loading"));
    EXPECT_EQ(Time::Scale(), 1) << "the panel pauses only for a video";
    EXPECT_TRUE(Logged("reward_btn_click ad_ready=0 scene=scene_device_upgrade_dig"));
    UIManager::Instance()->HideView<UIDeviceUpgrade>();

    BreakDoor(UserRoom());
    driver->Until("UIRepairDoor");
    driver->Tap("UIRepairDoor/Video");
    Step(2);
    EXPECT_EQ(TextOf("UIToast/Text"), Localization::GetNamed("AD_Loading"));
    EXPECT_FALSE(Scene::Find("HouseVideo"));
    EXPECT_TRUE(Showing<UIRepairDoor>());
    // The door popup itself stops the match, with or without a video, unlike the upgrade panel
    // above, where the scale stayed at 1.
    EXPECT_EQ(Time::Scale(), 0);
}

// Both services take every request and never answer. The game, like a player, waits for none of them.
class SilentServersTest : public MatchScreenTest {
protected:
    void Restart() override {
        // Doubled braces print as single ones, and {0} puts the same server address into both
        // settings.
        OverrideSettings(fmt::format(R"({{"account_url":"{0}","business_url":"{0}"}})", server.Url()));
        server.On("/api/rt", LoopbackServer::Reply::Hang());
        server.On("/ostrak/user/assets/take", LoopbackServer::Reply::Hang());
        // Each Step would otherwise wait up to 30 seconds for requests that are left hanging on
        // purpose.
        waitForThreads = false;
        MatchScreenTest::Restart();
    }

    // Built with the fixture, before SetUp calls Restart, so its port is known when the settings
    // are written. It is still there when TearDown stops the engine.
    LoopbackServer server;
};

TEST_F(SilentServersTest, TheGameStaysPlayableWhileTheLoginAndAReportHang) {
    driver->Until("UIMain");
    StartQuietMatch();
    bool answered = false;
    MyStoreManager::Instance().RecordGem(MyStoreManager::PayAction::Play, "1", 10,
                                         {WholeRun(), [&](bool) { answered = true; }});
    // Waits until the login and the report have both reached the server, so that both are hanging
    // during the rest of the test.
    ASSERT_TRUE(server.AwaitRequests(2));

    BreakDoor(UserRoom());
    driver->Until("UIRepairDoor");
    // Frames no longer wait for other threads here, so many simulated seconds could pass before
    // the video is ready; only real time gives those threads their chance.
    ASSERT_TRUE(WaitUntilInRealTime([] { return AdRewardVideo::Instance().IsAdAvailable(); }));
    driver->Tap("UIRepairDoor/Video");
    WatchVideoToItsEnd();
    driver->UntilGone("UIRepairDoor");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(DoorOf(UserRoom())->GetBloodProgress(), 1);
    // Both requests are still open at the end, which shows that neither the video nor the repair
    // depended on them.
    EXPECT_TRUE(LoginManager::Instance().UnionId.empty());
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace game
