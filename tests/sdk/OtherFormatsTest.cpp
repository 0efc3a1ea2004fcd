/*
 * Runs the banner, interstitial, native, audio and promo fronts against a recording plug-in. A
 * test calls a front and compares the plug-in calls this caused, then plays the plug-in by calling
 * methods on the listener it was handed, and compares the events heard. Many events wait for the
 * next Step and are raised on the main thread, so Step has to come before those are checked.
 * Further tests cover listeners that outlive their client, and an engine with no plug-in at all.
 */
#include "sdk/AdSdkTest.h"
#include "sdk/ads/audio/QuvAudioAd.h"
#include "sdk/ads/banner/BannerView.h"
#include "sdk/ads/banner/QuvBannerView.h"
#include "sdk/ads/diagnostics/QuvTestSuite.h"
#include "sdk/ads/interstitial/InterstitialAd.h"
#include "sdk/ads/interstitial/QuvInterstitialAd.h"
#include "sdk/ads/native/NativeAd.h"
#include "sdk/ads/native/QuvNativeAd.h"
#include "sdk/ads/promo/PromoAd.h"

namespace game {
namespace {

using OtherFormatsTest = AdSdkTest;

// Reads the listener the way the plug-in does, by getter name. The numbers come back in the order
// of the getters.
std::vector<int> Numbers(const BridgeRef& listener, std::vector<std::string> getters) {
    std::vector<int> numbers;
    for (const std::string& getter : getters) numbers.push_back(listener->Call<int>(getter));
    return numbers;
}

TEST_F(OtherFormatsTest, BannersDescribeThemselvesAndReportOnTheMainThread) {
    const std::vector<std::string> layout{"getPoX",     "getPoY",       "getFixedPos",  "getOffsetX",
                                          "getOffsetY", "getSizeWidth", "getSizeHeight"};
    // The plug-in is there but Init has not run, and that alone must keep the front from calling
    // it.
    InstallPlugin();
    QuvBannerView free("free", AdSize::SMART_BANNER, 3, 4);
    free.LoadAd();
    EXPECT_FALSE(free.IsBannerAdAvailable());
    EXPECT_THAT(plugin.TakeCalls(), IsEmpty()) << "the SDK has not started";

    StartSdk();
    plugin.answers["isBannerAdAvailable"] = true;
    free.LoadAd();
    free.LoadFixedBannerAd();
    free.LoadCachedBannerAd();
    EXPECT_TRUE(free.IsBannerAdAvailable());
    free.ShowBannerAd();
    free.HideAd();
    // A banner placed freely gives its point 3, 4, with -1 for no fixed position and no offsets.
    // The smart size goes over as -2 and -1.
    EXPECT_THAT(Numbers(plugin.listener, layout), ElementsAre(3, 4, -1, 0, 0, -2, -1));

    // Held in an optional so that the front can be destroyed further down while an event is still
    // waiting.
    std::optional<QuvBannerView> fixed(std::in_place, "fixed", AdSize::BANNER,
                                       QuvBannerPosition::BANNER_POSITION_BOTTOM_CENTER, 5, 6);
    fixed->LoadFixedBannerAd();
    // A banner at a fixed position is the other way round: the point stays 0, 0 while the
    // position, 2, and the offsets 5, 6 are filled in, with the real size of 320 by 50.
    EXPECT_THAT(Numbers(plugin.listener, layout), ElementsAre(0, 0, 2, 5, 6, 320, 50));
    EXPECT_THAT(plugin.TakeCalls(),
                ElementsAre("loadBannerAd(QuvAdBannerListener)", "loadCachedBannerAd(QuvAdBannerListener)",
                            "isBannerAdAvailable('free')", "showBannerAd(QuvAdBannerListener)", "hideBannerAd('free')",
                            "loadFixedBannerAd(QuvAdBannerListener)"));

    Listen(fixed->OnAdLoaded, "loaded");
    Listen(fixed->OnAdError, "error");
    // The front's error line comes first, at error level.
    Client().SetDebug(true);
    std::vector<std::string> errorsBefore;
    // Takes the error lines at the moment the event is raised. Had the front's line been written
    // after telling its subscribers, the list would be empty.
    fixed->OnAdError.Subscribe([&](int, const std::string&) { errorsBefore = TakeErrors(); });
    Listen(fixed->OnAdImpression, "impression");
    Listen(fixed->OnAdClick, "click");
    // The echo object answers a getter with the getter's own name, so the ad's id reads "getAdId".
    // The null value on the next line must arrive as no ad at all.
    plugin.CallBack("onAdLoaded", {RecordingPlugin::Echo()});
    plugin.CallBack("onAdLoaded", {BridgeValue()});
    plugin.CallBack("onAdError", {5, "bad"});
    plugin.CallBack("onAdImpression");
    plugin.CallBack("onAdClick");
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("loaded getAdId", "loaded none", "error 5 bad", "impression", "click"));
    EXPECT_THAT(errorsBefore, ElementsAre("[Yorn_RovIdudSDK]: Banner OnAdError. code:5, msg:bad"));

    // This click is still waiting when the front goes away, so the next Step must not deliver it.
    plugin.CallBack("onAdClick");
    fixed.reset();
    Step();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(OtherFormatsTest, InterstitialsRaiseImpressionAndClickOnThePluginsThread) {
    StartSdk();
    // A front made directly has no client behind it. It answers false and leaves no call in the
    // list below.
    EXPECT_FALSE(QuvInterstitialAd().IsInterstitialAvailable("p"));
    auto front = QuvInterstitialAd::GetQuvInterstitialAd();
    front->LoadInterstitial("p");
    front->IsInterstitialAvailable("p");
    front->ShowInterstitial("p");
    front->DestroyInterstitial("p");
    const std::string context = "setInterstitialContext(QuvInterstitialListener)";
    // The listener is set anew before each load, query and show. DestroyInterstitial adds no call
    // of its own.
    EXPECT_THAT(plugin.TakeCalls(), ElementsAre("getInterstitialHandler()", context, "loadInterstitial('p')", context,
                                                "isInterstitialAvailable('p')", context, "showInterstitial('p')"));

    Listen(front->OnInterstitialLoadSuccess, "loaded");
    Listen(front->OnInterstitialLoadFailed, "failed");
    Listen(front->OnInterstitialError, "error");
    Listen(front->OnInterstitialClose, "close");
    Listen(front->OnInterstitialImpression, "impression");
    Listen(front->OnInterstitialClick, "click");
    plugin.CallBack("onInterstitialLoadSuccess", {RecordingPlugin::Echo()});
    plugin.CallBack("onInterstitialLoadFailed", {1, "a"});
    plugin.CallBack("onInterstitialError", {2, "b"});
    for (const std::string name : {"Close", "Impression", "Click"}) plugin.CallBack("onInterstitial" + name);
    Step();
    // Impression and click come first although they were called last: they are raised at once on
    // the plug-in's thread, while the others wait for Step.
    EXPECT_THAT(TakeHeard(), ElementsAre("impression @plugin", "click @plugin", "loaded getAdId", "failed 1 a",
                                         "error 2 b", "close"));

    // Each front has a client of its own, and hears only that.
    const auto other = QuvInterstitialAd::GetQuvInterstitialAd();
    other->LoadInterstitial("q");
    EXPECT_THAT(plugin.TakeCalls(), ElementsAre("getInterstitialHandler()", context, "loadInterstitial('q')"));
    // The listener handed over last belongs to the second front, so the first one's subscribers
    // must stay silent.
    plugin.CallBack("onInterstitialClick");
    EXPECT_THAT(heard, IsEmpty());

    front.reset();
    plugin.CallBack("onInterstitialClick");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(OtherFormatsTest, ANativeAdShowsOnlyWhatItsLastRequestBrought) {
    StartSdk();
    // Constructing the Java record now yields an object of the plug-in, so the setters called on
    // it show up among the recorded calls.
    Bridge::Define(Android::Utils::OmbeNative).DefineValue(Bridge::Constructor, plugin.Object("Record"));
    QuvNativeAd ad("p", RovIdudTemplate::FEED, 1, 2, 300);
    Listen(ad.OnRequestFinish, "finish");
    Listen(ad.OnTemplateError, "error");
    Listen(ad.OnTemplateImpression, "impression");
    Listen(ad.OnTemplateClick, "click");
    // Finishes a request with the given code and tries to show the ad right away. The rating needs
    // an answer of its own because it is a number; the other getters echo their names.
    const auto finishAndShow = [&](int code) {
        plugin.CallBack("onRequestFinish",
                        {RecordingPlugin::Echo({{"getCode", code}}), RecordingPlugin::Echo({{"getRating", 4.5f}})});
        Step();
        ad.ShowNativeAd();
    };

    // Nothing has been requested yet, so this show must not reach the plug-in.
    ad.ShowNativeAd();
    ad.LoadNativeAd();
    EXPECT_EQ(plugin.listener->ToString(), "p    2     300");
    EXPECT_EQ(plugin.listener->Call<std::string>("getNativeID"), "p");
    EXPECT_THAT(Numbers(plugin.listener, {"getRovIdudTemplate", "getPoX", "getPoY", "getSizeWidth"}),
                ElementsAre(2, 1, 2, 300));
    // Code 0 still raises the finish event but brings nothing to show. Code 1 does, so the list
    // below holds a single record and a single showNative.
    finishAndShow(0);
    finishAndShow(1);
    ad.HideNativeAd();
    QuvNativeAd("", RovIdudTemplate::ICON, 0, 0, 0).HideNativeAd();
    EXPECT_THAT(plugin.TakeCalls(),
                ElementsAre("loadNative(QuvAdNativeListener)", "setDesc('getDesc')", "setRating(4.5)",
                            "setIconUrl('getIconUrl')", "setPlacementId('getPlacementId')", "setTitle('getTitle')",
                            "setImageUrl('getImageUrl')", "setLinkUrl('getLinkUrl')",
                            "showNative(QuvAdNativeListener, Record)", "hideNative('p')"));

    plugin.CallBack("onTemplateError", {3, "c"});
    plugin.CallBack("onTemplateImpression");
    plugin.CallBack("onTemplateClick");
    Step();
    // Two finish events, one for each code, so listeners hear of the request that brought nothing
    // as well.
    EXPECT_THAT(heard,
                ElementsAre("finish getAdId getAdId", "finish getAdId getAdId", "error 3 c", "impression", "click"));
}

TEST_F(OtherFormatsTest, AudioAdsTrackWhetherOneIsPlaying) {
    StartSdk();
    // The audio front reaches its plug-in through two Java classes, a singleton for the ads and a
    // manager for the configuration. Both have to be registered before the front is used.
    plugin.RegisterSingleton("com.rovidud.quvmobiyornplugin.QuvAudioAd");
    Bridge::Register(plugin.Object("com.rovidud.quvmobiyornplugin.TritonConfigManager"));
    QuvAudioAd& front = QuvAudioAd::GetInstance();
    AudioAdEvents& events = QuvAudioAd::Events();

    front.StartFetch("p");
    plugin.CallBack("startSuccess");
    plugin.CallBack("startFailed", {4, "d"});
    // Too late for the success, which took the list along; in time for the failure.
    Listen(events.OnFetchSuccess, "fetched");
    Listen(events.OnFetchFailed, "failed");
    plugin.CallBack("startSuccess");
    Step();
    // Events wait in order: the failure was called before the second success, so it is heard
    // first. The first success had no listener when it was called and is heard by nobody.
    EXPECT_THAT(TakeHeard(), ElementsAre("failed 4 d", "fetched"));

    // The plug-in does not report the ad as available yet, so this call ends with the question.
    // The same call goes through once the answer is true.
    front.Show("p");
    plugin.answers["isAvailable"] = true;
    front.Show("p");
    front.Pause("p");
    front.Resume("p");
    front.SetTritonConfig("h", "s", std::nullopt);
    // The extra data becomes JSON text in the order given, with b before a. Without any, a null is
    // passed.
    front.SetTritonConfig("h", "s", IAudioAd::ExtraData({{"b", "1"}, {"a", "2"}}));
    EXPECT_THAT(plugin.TakeCalls(),
                ElementsAre("getInstance()", "startFetch('p', QuvAudioStartListener)", "isAvailable('p')",
                            "isAvailable('p')", "show('p', QuvAudioShowListener)", "pause('p')", "resume('p')",
                            "setConfig('h', 's', null)", R"(setConfig('h', 's', '{"b":"1","a":"2"}'))"));

    Listen(events.OnImpression, "impression");
    Listen(events.OnClick, "click");
    Listen(events.OnError, "error");
    Listen(events.OnReward, "reward");
    Listen(events.OnClose, "close");
    // Method, arguments and whether an ad counts as playing afterwards. Error -1 leaves it playing
    // while error 2 ends it; a new impression starts it again, a reward changes nothing, and the
    // close ends it.
    const std::tuple<std::string, BridgeArguments, bool> course[] = {
        {"onImpression", {}, true}, {"onClick", {}, true},  {"onError", {-1, ""}, true}, {"onError", {2, ""}, false},
        {"onImpression", {}, true}, {"onReward", {}, true}, {"onClose", {}, false},
    };
    for (const auto& [method, arguments, showing] : course) {
        plugin.CallBack(method, arguments);
        Step();
        EXPECT_EQ(QuvAudioAd::isShowing(), showing) << method;
    }
    EXPECT_THAT(heard, ElementsAre("impression", "click", "error -1 ", "error 2 ", "impression", "reward", "close"));
}

// The plug-in keeps every listener for as long as it lives. A listener must neither keep the client of a dropped
// front alive nor reach it later.
TEST_F(OtherFormatsTest, AListenerOutlivesItsClientHarmlessly) {
    using Callbacks = std::vector<std::pair<std::string, BridgeArguments>>;
    const BridgeRef object = RecordingPlugin::Echo();
    // Name, a function that makes a client, subscribes to it and loads so that the plug-in gets
    // its listener, and the callbacks to play afterwards. The functions run in the loop below,
    // after StartSdk, since a load before that would hand over no listener.
    const std::tuple<std::string, std::function<std::shared_ptr<void>()>, Callbacks> formats[] = {
        {"banner",
         [&] {
             auto client = std::make_shared<Android::BannerView>("p", AdSize::BANNER, 0, 0);
             Listen(client->OnAdLoaded, "loaded");
             Listen(client->OnAdClick, "click");
             client->LoadAd();
             return client;
         },
         {{"onAdLoaded", {object}}, {"onAdError", {1, "a"}}, {"onAdImpression", {}}, {"onAdClick", {}}}},
        {"interstitial",
         [&] {
             auto client = Android::InterstitialAd::GetInterstitial();
             Listen(client->OnInterstitialLoadSuccess, "loaded");
             Listen(client->OnInterstitialClick, "click");
             client->LoadInterstitial("p");
             return client;
         },
         {{"onInterstitialLoadSuccess", {object}},
          {"onInterstitialLoadFailed", {1, "a"}},
          {"onInterstitialImpression", {}},
          {"onInterstitialClick", {}},
          {"onInterstitialClose", {}},
          {"onInterstitialError", {2, "b"}}}},
        {"native",
         [&] {
             auto client = std::make_shared<Android::NativeAd>("p", RovIdudTemplate::FEED, 0, 0, 300);
             Listen(client->OnRequestFinish, "finish");
             Listen(client->OnTemplateClick, "click");
             client->LoadNativeAd();
             return client;
         },
         {{"onRequestFinish", {object, object}},
          {"onTemplateError", {1, "a"}},
          {"onTemplateImpression", {}},
          {"onTemplateClick", {}}}},
    };
    StartSdk();
    for (const auto& [format, handOver, callbacks] : formats) {
        SCOPED_TRACE(format);
        // The returned pointer is a temporary and dies with this statement. If the client is still
        // there on the next line, something else holds it, and that can only be the listener or a
        // subscription.
        const std::weak_ptr<void> client = handOver();
        EXPECT_TRUE(client.expired()) << "held by its listener";
        // The plug-in still has the listener, so these calls do arrive. They must neither crash on
        // the missing client nor raise anything, at once or at the next Step.
        for (const auto& [method, arguments] : callbacks) plugin.CallBack(method, arguments);
        Step();
        EXPECT_THAT(TakeHeard(), IsEmpty());
    }
}

TEST_F(OtherFormatsTest, WithoutThePluginNothingIsAvailableAndNothingBreaks) {
    // No plug-in was installed, so Init fails with this one line. The calls that follow must get
    // by without it.
    Client().Init("token", "key");
    EXPECT_THAT(TakeErrors(), ElementsAre("QuvMobSDKYornPlugin pre Init failed!"));

    QuvBannerView banner("p", AdSize::BANNER, QuvBannerPosition::BANNER_POSITION_TOP_CENTER, 0, 0);
    banner.LoadAd();
    banner.LoadFixedBannerAd();
    banner.LoadCachedBannerAd();
    banner.ShowBannerAd();
    banner.HideAd();
    // Availability is a plain false without a plug-in, here and for the other formats below.
    EXPECT_FALSE(banner.IsBannerAdAvailable());
    EXPECT_FALSE(Logged("loadBannerAd") || Logged("hideBannerAd")) << "the entry client writes its lines only with it";

    const auto interstitial = QuvInterstitialAd::GetQuvInterstitialAd();
    interstitial->LoadInterstitial("p");
    interstitial->ShowInterstitial("p");
    EXPECT_FALSE(interstitial->IsInterstitialAvailable("p"));

    QuvNativeAd native("p", RovIdudTemplate::ICON, 0, 0, 100);
    native.LoadNativeAd();
    native.ShowNativeAd();
    native.HideNativeAd();

    QuvAudioAd& audio = QuvAudioAd::GetInstance();
    audio.StartFetch("p");
    audio.Show("p");
    audio.Pause("p");
    audio.Resume("p");
    audio.SetTritonConfig("h", "s", IAudioAd::ExtraData({{"a", "1"}, {"b", "2"}}));
    EXPECT_FALSE(audio.IsAvailable("p"));
    // An audio front made directly instead of through GetInstance has to bear the same calls.
    QuvAudioAd unbound;
    unbound.StartFetch("p");
    unbound.Show("p");
    unbound.Pause("p");
    EXPECT_FALSE(unbound.IsAvailable("p"));

    QuvTestSuite::Init();
    QuvTestSuite::StartTestSuite();

    // Subscribed before Show, because a refusal is the one thing that the promo calls below may
    // report. Init and Hide must stay silent.
    Listen(PromoAd::Events().ShowFailed, "refused");
    PromoAd::Init("p");
    PromoAd::Show("p");
    Step();
    EXPECT_FALSE(PromoAd::IsAvailable("p"));
    PromoAd::Hide();
    EXPECT_THAT(heard, ElementsAre("refused p Not Available."));
}

}  // namespace

}  // namespace game
