/*
 * Follows a reward video from the button to its single outcome, through the plug-in front and
 * through AdRewardVideo above it. StartAds installs the plug-in and the analytics service,
 * initialises the ad manager, and steps two frames so that the start-up chain reaches its first
 * load. After that a test raises callbacks by name, steps a frame for those that wait for the main
 * thread, and compares heard, the recorded calls and the log.
 */
#include "engine/bridge/AnalyticsService.h"
#include "platform/LogAnalytics.h"
#include "sdk/AdSdkTest.h"
#include "sdk/ads/AdRewardVideo.h"
#include "sdk/ads/QuvAdManager.h"
#include "sdk/ads/reward/QuvRewardVideoAd.h"

namespace game {
namespace {

class RewardVideoTest : public AdSdkTest {
protected:
    // Settings count from the next Restart, so they are written here, before SetUp starts the
    // engine. The 'P' in the calls and log lines below comes from this.
    RewardVideoTest() { OverrideSettings(R"({"ad_android_reward_placement": "P"})"); }

    void StartAds(std::unique_ptr<AnalyticsService> analytics = std::make_unique<platform::LogAnalytics>()) {
        InstallPlugin();
        plugin.answers["isRewardVideoAvailable"] = true;
        // The service must be in place before Init, because the chain that Init starts asks it for
        // its status.
        AnalyticsService::Installed() = std::move(analytics);
        QuvAdManager::Instance().Init();
        Step(2);
    }

    // The owner guards both callbacks. A test that passes its own can destroy it and see that the
    // outcome is no longer delivered.
    void Click(Owner owner = WholeRun()) {
        AdRewardVideo::Instance().ClickAdBtn(
            "S", {owner, [this] { heard.push_back("pause"); }},
            {owner, [this](bool earned) { heard.push_back(earned ? "earned" : "nothing"); }});
    }
};

TEST_F(RewardVideoTest, TheFrontSetsItsContextForEachCallAndRaisesEachEventOnItsThread) {
    StartSdk();
    const auto front = QuvRewardVideoAd::GetQuvRewardVideoAd();
    front->LoadRewardVideo("p");
    front->ShowRewardVideo("p");
    const std::string context = "setRewardVideoContext(QuvRewardVideoAdListener)";
    EXPECT_THAT(plugin.TakeCalls(), ElementsAre("getRewardVideoHandler()", context, "loadRewardVideo('p')", context,
                                                "showRewardVideo('p')"));

    front->OnLoadSuccess.Subscribe([this](const auto& video) { heard.push_back(video->toString()); });
    Listen(front->OnLoadFailed, "failed");
    Listen(front->OnRewardedVideoError, "error");
    Listen(front->OnRewardedVideoRewarded, "rewarded");
    Listen(front->OnRewardedVideoClose, "close");
    Listen(front->OnRewardedVideoStart, "start");
    Listen(front->OnRewardedVideoPlaying, "playing");
    Listen(front->OnRewardedVideoClick, "click");
    Listen(front->OnRewardedVideoFinish, "finish");
    // The handler is removed as soon as it is added, and fails the test if it is called. The
    // 'start' listener above must still be heard, so removing one subscription leaves the others
    // alone.
    front->OnRewardedVideoStart.Unsubscribe(front->OnRewardedVideoStart.Subscribe([] { FAIL(); }));

    // Echo answers a getter with that getter's name, so the expected text shows which getter fills
    // which field.
    plugin.CallBack("onLoadSuccess", {RecordingPlugin::Echo()});
    plugin.CallBack("onLoadFailed", {7, "no fill"});
    plugin.CallBack("onRewardedVideoError", {8, "broken"});
    plugin.CallBack("onRewardedVideoRewarded", {"1"});
    for (const std::string name : {"Close", "Start", "Playing", "Click", "Finish"})
        plugin.CallBack("onRewardedVideo" + name);
    // These four are heard before any frame runs, on the plug-in's own thread. The close was
    // raised before them but waits for Step, together with the load, error and reward events.
    EXPECT_THAT(TakeHeard(), ElementsAre("start @plugin", "playing @plugin", "click @plugin", "finish @plugin"));
    Step();
    EXPECT_THAT(
        TakeHeard(),
        ElementsAre(
            "OmbeVideo [ placementId = getPlacementId,title = getTitle,iconImg = getIconImg,iconWidth = getIconWidth,"
            "iconHeight = getIconHeight,linkUrl = getLinkUrl,videoUrl = getVideoUrl,videoTime = getVideoTime,"
            "videoWidth = getVideoWidth,videoHeight = getVideoHeight ]",
            "failed 7 no fill", "error 8 broken", "rewarded 1", "close"));
}

TEST_F(RewardVideoTest, AShowCompletesOnceAtItsCloseAndTheNextVideoLoads) {
    StartAds();
    // The reward counts only if it comes before the close: after it, the outcome is already
    // 'nothing'. A second close adds no second outcome, and a close without a start still
    // completes the show.
    const std::pair<std::vector<std::string>, std::string> courses[] = {
        {{"Start", "Close", "Rewarded"}, "nothing"},
        {{"Start", "Rewarded", "Close", "Close"}, "earned"},
        {{"Close"}, "nothing"},
    };
    bool completed = false;
    for (const auto& [callbacks, outcome] : courses) {
        Click();
        plugin.TakeCalls();
        for (const std::string& name : callbacks) {
            plugin.CallBack("onRewardedVideo" + name, name == "Rewarded" ? BridgeArguments{"1"} : BridgeArguments{});
        }
        Step();
        EXPECT_THAT(TakeHeard(), ElementsAre("pause", outcome));
        // The close has asked for the next video, which makes the following pass of the loop
        // possible.
        EXPECT_EQ(plugin.TakeCalls().back(), "loadRewardVideo('P')");
        // Logged searches the whole run, so the expectation adds up: false after the first course,
        // true after the second, and still true after the third, although that one earned nothing.
        completed |= outcome == "earned";
        EXPECT_EQ(Logged("reward_ad_complete scene=S pl_id=P format=3"), completed);
    }
    EXPECT_TRUE(Logged("reward_btn_click ad_ready=1 scene=S pl_id=P format=3"));
    EXPECT_TRUE(Logged("reward_ad_show scene=S pl_id=P format=3"));
}

TEST_F(RewardVideoTest, WithoutAVideoAShowCompletesAtOnce) {
    const Callback<bool> note{WholeRun(), [this](bool earned) { heard.push_back(earned ? "earned" : "nothing"); }};
    // Nothing has been initialised yet. The callback still has to run, with false, or the caller
    // would wait for an outcome that does not come.
    AdRewardVideo::Instance().ShowAd("S", note);
    EXPECT_TRUE(Logged("not call LoadAd() method"));

    StartAds();
    plugin.answers["isRewardVideoAvailable"] = false;
    AdRewardVideo::Instance().ShowAd("S", note);
    AdRewardVideo::Instance().LogRewardBtnShow("S");
    EXPECT_THAT(heard, ElementsAre("nothing", "nothing"));
    EXPECT_TRUE(Logged("reward_btn_show ad_ready=0"));
}

TEST_F(RewardVideoTest, ShowsAndFrontsMayBeReplacedWhileThePluginIsInsideThem) {
    StartAds();
    // The listener is copied into the lambda, so this thread does not read plugin.listener while
    // the shows and the load on the main thread may replace it.
    std::thread reporter([listener = plugin.listener] {
        for (int i = 0; i < 300; ++i) listener->Call("onRewardedVideoStart");
    });
    for (int i = 0; i < 300; ++i) Click();
    AdRewardVideo::Instance().LoadAd();
    // Joined before heard is cleared, so that no late start callback falls into the second half of
    // the test.
    reporter.join();

    heard.clear();
    auto screen = std::make_unique<Tracked>();
    Click(screen.get());
    screen.reset();
    plugin.CallBack("onRewardedVideoClose");
    Step();
    EXPECT_THAT(heard, ElementsAre("pause")) << "the screen was gone before the close";
}

TEST_F(RewardVideoTest, TheStartUpChainReachesTheFirstLoadWhateverAnalyticsAnswers) {
    using Status = AnalyticsService::Status;
    // Answers inside each call and writes down what was called, so the order of the chain can be
    // read from one string.
    struct Scripted : AnalyticsService {
        Scripted(std::optional<Status> status, bool fetches, std::string& steps)
            : status(status), fetches(fetches), steps(steps) {}
        void CheckDependencies(Callback<std::optional<Status>> onDone) override { onDone(status); }
        // Notes the key of the third default; at() throws if there are fewer than three.
        void SetDefaults(const Entries& defaults) override { steps += defaults.at(2).first + " "; }
        void Fetch(std::chrono::seconds expiry, Callback<bool> onDone) override {
            steps += fmt::format("fetch{} ", expiry.count());
            onDone(fetches);
        }
        void Activate() override { steps += "activate "; }
        void LogEvent(const std::string&, const Entries&) override { steps += "event"; }
        std::optional<Status> status;
        bool fetches;
        std::string& steps;
    };
    // Activate follows only a fetch that succeeded. With a status that is not available, or none
    // at all, no step is taken, the button's event is not sent and one error is logged. The first
    // load is reached in all four cases.
    const std::tuple<std::optional<Status>, bool, std::string, size_t> cases[] = {
        {Status{true, "Available"}, true, "adunit_id_P fetch0 activate event", 0},
        {Status{true, "Available"}, false, "adunit_id_P fetch0 event", 0},
        {Status{false, "Disabled"}, true, "", 1},
        {std::nullopt, true, "", 1},
    };
    for (const auto& [status, fetches, expected, errors] : cases) {
        Restart();
        std::string steps;
        StartAds(std::make_unique<Scripted>(status, fetches, steps));
        EXPECT_EQ(plugin.TakeCalls().back(), "loadRewardVideo('P')");
        AdRewardVideo::Instance().LogRewardBtnShow("S");
        EXPECT_EQ(steps, expected);
        // Taking the errors also clears them, so each case counts its own and none is left to fail
        // TearDown.
        EXPECT_EQ(TakeErrors().size(), errors);
    }
}

}  // namespace

}  // namespace game
