/*
 * Checks the client between the game and the ad plug-in: the calls it forwards, the lines it logs,
 * the settings it refuses and the thread on which its callbacks arrive. A test of the settings
 * replaces the asset, restarts the engine so that the change counts, and then calls Init. Errors
 * that a test provokes are taken with TakeErrors, since one left over fails it.
 */
#include "sdk/AdSdkTest.h"
#include "sdk/ads/common/ThreadUtil.h"
#include "sdk/ads/diagnostics/QuvTestSuite.h"

namespace game {
namespace {

using SdkClientTest = AdSdkTest;

TEST_F(SdkClientTest, ForwardsEachOperationAndLogsOnlyBehindItsSwitch) {
    // Both platforms' keys are present, and only the droid pair may reach init.
    ReplaceResource("QuvConfig.json", R"({"rovidudApiToken_droid":"droidToken","rovidudAppKey_droid":"droidKey",
                                          "rovidudApiToken_iOS":"x","rovidudAppKey_iOS":"y"})");
    Restart();
    InstallPlugin();
    Client().Init();
    Client().SetTestMode();
    Client().SetDebug(true);
    Client().SetMuted(false);
    Client().ShowDebugView();
    Client().RemoveWaitAdCacheListener("p");

    EXPECT_THAT(plugin.TakeCalls(),
                ElementsAre("getInstance()", "init('droidToken', 'droidKey')", "setTestMode(true)", "setDebug(true)",
                            "setMuted(false)", "showDebugView()", "removeWaitAdCacheListener('p')"));
    EXPECT_TRUE(Logged("RovIdudYornPlugin Version :20230417"));
    EXPECT_TRUE(Logged("[Yorn_RovIdudSDK]: SetMuted: False"));
    // SetTestMode was called before SetDebug(true) and so left no line, while SetMuted came after
    // it and did. The keys must stay out of the log in either state.
    EXPECT_FALSE(Logged("SetTestMode") || Logged("droidToken") || Logged("droidKey"));
}

TEST_F(SdkClientTest, SurvivesAMissingPluginAndAMissingSettingsAsset) {
    ReplaceResource("QuvConfig.json", std::nullopt);
    Restart();
    Client().Init();
    Client().SetMuted(true);
    // Init counts as done even with neither plug-in nor asset, and the later SetMuted adds no
    // error to the two that Init logged.
    EXPECT_TRUE(Client().inited());
    EXPECT_THAT(TakeErrors(), ElementsAre("QuvMobSDKYornPlugin pre Init failed!", testing::HasSubstr("QuvConfig")));
}

// The asset holds the studio's keys: a damaged one is named in one line that quotes none of them.
TEST_F(SdkClientTest, ADamagedSettingsAssetIsRefusedInOneLineAndGivesEmptyKeys) {
    // One bad member empties both keys: the first case has a usable token, yet init gets two empty
    // texts. A bad iOS member has the same effect. The last text breaks off after 34 characters,
    // so the error is placed at column 35, just past its end.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"rovidudApiToken_droid":"secret-a","rovidudAppKey_droid":5})", "rovidudAppKey_droid is 5, not a text"},
        {R"({"rovidudApiToken_iOS":null})", "rovidudApiToken_iOS is null, not a text"},
        {R"(["secret-a"])", "the document is a list, not an object"},
        {R"({"rovidudApiToken_droid":"secret-a)", "not valid JSON at line 1, column 35"},
    };
    for (const auto& [text, why] : cases) {
        SCOPED_TRACE(text);
        ReplaceResource("QuvConfig.json", text);
        Restart();
        InstallPlugin();
        Client().Init();
        EXPECT_THAT(plugin.TakeCalls(), ElementsAre("getInstance()", "init('', '')"));
        EXPECT_THAT(TakeErrors(), ElementsAre(fmt::format("The ad settings {} cannot be used: {}",
                                                          Assets::Path("QuvConfig.json").string(), why)));
        EXPECT_FALSE(Logged("secret"));
    }
}

TEST_F(SdkClientTest, ItsQueueDropsEarlyActionsKeepsOrderAndOutlivesAnException) {
    const auto post = [this](std::string name) {
        // The name is captured by value, because the action runs in a later frame, when the
        // argument of post is gone.
        QuvSDK::ThreadUtil::RunOnMainThread([this, name] { heard.push_back(name); });
    };
    // Posted before the SDK has started, this action is dropped and not kept for later: it is
    // missing from the list below.
    post("too early");
    StartSdk();
    std::thread([&] {
        post("first");
        // This action posts another while the queue is being worked off. The new one goes behind
        // 'second' but still runs in the same Step.
        QuvSDK::ThreadUtil::RunOnMainThread([&] { post("posted meanwhile"); });
        post("second");
    }).join();
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("first", "second", "posted meanwhile"));

    // The exception ends the queue's work for this frame and is logged as one error. 'behind'
    // keeps its place and runs in the next Step.
    QuvSDK::ThreadUtil::RunOnMainThread([] { throw std::runtime_error("bad"); });
    post("behind");
    Step();
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("behind"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SdkClientTest, RevenueArrivesAtOnceAndTheCacheWaitOnTheMainThread) {
    StartSdk();
    std::vector<QuvAdRevenueEntity> paid;
    Client().RegisterAdRevenueListener([&](const auto& revenue) { paid.push_back(revenue.value()); });
    // The revenue is an object of its own whose doubleValue is read. No Step stands between the
    // callback and the check of paid, since this listener is called directly.
    plugin.CallBack("onPaid",
                    {RecordingPlugin::Echo({{"getRevenue", RecordingPlugin::Echo({{"doubleValue", 0.25}})}})});
    // An empty reference in place of the revenue is read as 0.
    plugin.CallBack("onPaid", {RecordingPlugin::Echo({{"getRevenue", {}}})});
    EXPECT_EQ(
        paid.at(0).ToString(),
        "[QuvAdRevenueEntity ] placementId:getPlacementId,source:getNetworkSourceName,adNetwork:getRealSourceName,"
        "sourceId:getSourceId,adNetworkUnitId:getRealSourceId,adFormat:getAdFormat,precisionType:getPrecisionType,"
        "currency:getCurrency,revenue:0.25");
    EXPECT_EQ(paid.at(1).revenue, 0);

    Client().WaitAdCacheForSuccess("p", [this](const std::string& text) { heard.push_back(text); });
    plugin.CallBack("waitBack", {"ready"});
    // The plug-in lets go of its listener before the frame runs; the text already queued must
    // arrive without it.
    plugin.listener = nullptr;
    EXPECT_THAT(heard, IsEmpty());
    Step();
    EXPECT_THAT(heard, ElementsAre("ready"));
}

TEST_F(SdkClientTest, ThePluginsOwnChecksStartOnlyAfterInit) {
    Bridge::Register(plugin.Object("com.rovidud.quvmobiyornplugin.TestSuiteStarter"));
    // Started before Init, the suite makes no call, so the recorded list opens with the
    // registrations. A repeated Init registers again.
    QuvTestSuite::StartTestSuite();
    QuvTestSuite::Init();
    QuvTestSuite::Init();
    QuvTestSuite::StartTestSuite();
    EXPECT_THAT(plugin.TakeCalls(), ElementsAre("registerBroadcaster()", "registerBroadcaster()", "startTestSuite()"));
}

}  // namespace

}  // namespace game
