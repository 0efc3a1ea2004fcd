/*
 * Drives the ad classes against the ads that platform::Install puts in place and compares the
 * events they raise, in order. A test subscribes with Listen, loads and shows ads, and then reads
 * the collected lines through HeardAfter, which starts the list afresh for the next check.
 */
#include "engine/base/Frame.h"
#include "engine/ui/pointer/HitTest.h"
#include "platform/Platform.h"
#include "platform/ads/HouseAd.h"
#include "playtest/Driver.h"
#include "sdk/AdSdkTest.h"
#include "sdk/ads/audio/QuvAudioAd.h"
#include "sdk/ads/banner/QuvBannerView.h"
#include "sdk/ads/interstitial/QuvInterstitialAd.h"
#include "sdk/ads/native/QuvNativeAd.h"
#include "sdk/ads/promo/PromoAd.h"
#include "sdk/ads/reward/QuvRewardVideoAd.h"

namespace game {
namespace {

class AdPluginTest : public AdSdkTest {
protected:
    void SetUp() override {
        AdSdkTest::SetUp();
        // The platform is installed before the client is initialised, so Init already finds its
        // ads.
        platform::Install();
        Client().Init();
    }

    // The plug-in's thread and the main thread note what they hear in one list, so they take turns.
    RecordingPlugin::Lines HeardAfter(float seconds) {
        Wait(seconds);
        // Letting engine time pass does not mean that the plug-in's thread is done. Without this
        // wait of up to 30 seconds its last lines could be missing from the list or turn up in the
        // next one.
        WaitForBackgroundWork(std::chrono::seconds(30));
        return TakeHeard();
    }
};

// A setter of the house's records needs the new value; a caller that gives none is told so in the bridge's words.
TEST_F(AdPluginTest, AHouseRecordsSetterWithoutItsValueIsRefusedByName) {
    const BridgeRef record = platform::HouseAd::Record("p");
    record->Call("setTitle", std::string("t"));
    EXPECT_EQ(record->Call<std::string>("getTitle"), "t");
    try {
        record->Call("setTitle");
        ADD_FAILURE() << "a setter took no value";
    } catch (const BridgeError& error) {
        EXPECT_STREQ(error.what(), "setTitle takes the new value");
    }
    // The refused call must also leave the record as it was.
    EXPECT_EQ(record->Call<std::string>("getTitle"), "t");
}

TEST_F(AdPluginTest, TheHouseVideoRewardsOnlyThoseWhoWatchItsFiveSeconds) {
    const auto video = QuvRewardVideoAd::GetQuvRewardVideoAd();
    Listen(video->OnRewardedVideoStart, "start");
    Listen(video->OnRewardedVideoPlaying, "playing");
    Listen(video->OnRewardedVideoFinish, "finish");
    Listen(video->OnRewardedVideoRewarded, "rewarded");
    Listen(video->OnRewardedVideoError, "error");
    Listen(video->OnRewardedVideoClose, "close");
    // The five seconds below pass although the time scale is zero, so the video must not count in
    // scaled game time.
    Time::SetScale(0);

    // Nothing has been loaded yet. The caller still gets a close after the error, so code that
    // waits for the close goes on.
    video->ShowRewardVideo("p");
    EXPECT_THAT(HeardAfter(1), ElementsAre("error 2008 no ad is loaded", "close"));

    video->LoadRewardVideo("p");
    video->ShowRewardVideo("p");
    // Showing uses up the loaded ad, which is why the second round below loads again.
    EXPECT_FALSE(video->IsRewardVideoAvailable("p"));
    // 4.9 seconds is just short of the end, and the next 0.3 bring it to 5.2, so finish and reward
    // must fall between the two checks.
    EXPECT_THAT(HeardAfter(4.9f), ElementsAre("start @plugin", "playing @plugin"));
    EXPECT_EQ(HitTest::TopmostAt({20, 20}), Scene::Find("HouseVideo"));
    EXPECT_THAT(HeardAfter(0.3f), ElementsAre("finish @plugin", "rewarded 1", "close"));

    video->LoadRewardVideo("p");
    video->ShowRewardVideo("p");
    playtest::Driver(*engine).Tap("HouseVideo/Close");
    // Six seconds is longer than the whole video. A countdown that outlived the early close would
    // show up here as a finish or a reward.
    EXPECT_THAT(HeardAfter(6), ElementsAre("start @plugin", "playing @plugin", "close"));
    EXPECT_FALSE(Scene::Find("HouseVideo"));
}

TEST_F(AdPluginTest, ServesEveryOtherFormat) {
    QuvBannerView banner("banner", AdSize::BANNER, 0, 0);
    QuvNativeAd native("native", RovIdudTemplate::FEED, 0, 0, 300);
    const auto interstitial = QuvInterstitialAd::GetQuvInterstitialAd();
    Listen(banner.OnAdImpression, "banner");
    Listen(native.OnTemplateImpression, "native");
    Listen(QuvAudioAd::Events().OnReward, "audio");
    Listen(PromoAd::Events().OnShow, "shown");
    Listen(interstitial->OnInterstitialClose, "interstitial");
    Client().WaitAdCacheForSuccess("native",
                                   [this](const std::string& placement) { heard.push_back("cached " + placement); });
    // The count is atomic because the listener may be called on a thread other than the test's.
    std::atomic<int> payments = 0;
    Client().RegisterAdRevenueListener([&](const auto&) { ++payments; });

    banner.LoadAd();
    native.LoadNativeAd();
    QuvAudioAd::GetInstance().StartFetch("audio");
    PromoAd::Init("promo");
    interstitial->LoadInterstitial("full");
    // The loads get two steps to complete before anything is shown.
    Step(2);
    banner.ShowBannerAd();
    native.ShowNativeAd();
    QuvAudioAd::GetInstance().Show("audio");
    PromoAd::Show("promo");
    interstitial->ShowInterstitial("full");
    EXPECT_THAT(HeardAfter(6),
                ElementsAre("cached native", "shown promo", "banner", "native", "audio", "interstitial"));
    // Five ads are shown and four payments are counted. The check covers the total, not which
    // format goes without.
    EXPECT_EQ(payments, 4);
}

}  // namespace

}  // namespace game
