/*
 * Builds the bridge classes through which the game asks for ads, and turns its load, query and
 * show calls into operations on one shared AdStock. A load marks a placement as loaded, a show
 * uses it up, and the outcome goes back as listener calls queued on PluginThread, so it is not
 * delivered inside the call that caused it. AdStock queues the failures and the earnings, and the
 * lambdas here add each format's own callbacks. The stock is keyed by placement alone, so formats
 * given the same placement share its ad. Loads fail until the game has called init.
 */
#include "platform/ads/AdPlugin.h"

#include "engine/base/Log.h"
#include "engine/bridge/Bridge.h"
#include "platform/ads/AdStock.h"
#include "platform/ads/HouseAd.h"
#include "platform/ads/HouseVideo.h"
#include "platform/ads/PluginThread.h"

namespace platform {

using namespace engine;

namespace {

using Placement = const std::string&;
using Listener = const BridgeRef&;

// Queues the call for the end of the frame. A null listener is dropped there, so the callers need
// not check.
constexpr auto Tell = [](Listener listener, const char* method, BridgeArguments arguments = {}) {
    PluginThread::Tell(listener, method, std::move(arguments));
};

AdStock& Stock() {
    return Service<AdStock>();
}

BridgeObject& DefineClass(const std::string& name) {
    return Bridge::Define("com.rovidud.quvmobiyornplugin." + name);
}

// The object that a class's "getInstance" gives.
BridgeObject& DefineSingleton(const std::string& className) {
    // The value behind getInstance keeps the object alive once this pointer goes, so the returned
    // reference can still take methods.
    const auto instance = std::make_shared<BridgeObject>(className);
    DefineClass(className).DefineValue("getInstance", instance);
    return *instance;
}

// Calls that ask for nothing a desktop could do. Their arguments may be keys, and are not logged.
void DefineNoted(BridgeObject& object, std::initializer_list<const char*> methods) {
    for (const char* method : methods) {
        // Untyped, so one handler fits whatever arguments a method is given. It captures the bare
        // pointer, so the names must be literals that outlive the bridge.
        object.DefineUntyped(method, [method](const BridgeArguments&) {
            Log::Info(fmt::format("[ads] {}", method));
            return BridgeValue();
        });
    }
}

// A full-screen format: a handler that reports each call to the listener set just before it.
struct FullScreenFormat {
    std::string name;
    const char* loaded;
    // Reported for a load before init, while error is for a show without a loaded ad.
    const char* loadFailed;
    const char* error;
    // Comes last in every show, even one that failed.
    const char* closed;
    // Called without a check, so each format must set it.
    void (*begin)(Listener);
    // Null where watching to the end earns nothing.
    void (*finish)(Listener);
};

// With the name RewardVideo, the entry gets getRewardVideoHandler and setRewardVideoContext, and
// the handler gets loadRewardVideo, isRewardVideoAvailable and showRewardVideo.
void DefineFullScreen(BridgeObject& entry, const FullScreenFormat& format) {
    // One slot shared by the entry's setter and the handler's lambdas, which outlive this
    // function. Each call reads it anew, so the context set last gets the reports.
    const auto context = std::make_shared<BridgeRef>();
    const auto handler = std::make_shared<BridgeObject>(format.name + "Handler");
    entry.DefineValue("get" + format.name + "Handler", handler);
    entry.Define("set" + format.name + "Context", [context](Listener listener) { *context = listener; });

    handler->Define("load" + format.name, [context, format](Placement placement) {
        if (Stock().Load(placement, *context, format.loadFailed))
            Tell(*context, format.loaded, {HouseAd::Record(placement)});
    });
    handler->Define("is" + format.name + "Available", [](Placement placement) { return Stock().Has(placement); });
    handler->Define("show" + format.name, [context, format](Placement placement) {
        // Copied, because the game may set another context while the video plays, and the later
        // callbacks must still reach the listener that this show began with.
        const BridgeRef listener = *context;
        // Take has already queued the error, so a failed show reports the error and then the
        // close.
        if (!Stock().Take(placement, format.name, listener, format.error)) return Tell(listener, format.closed);
        format.begin(listener);
        HouseVideo::Play(format.finish != nullptr, [listener, format](bool watchedToTheEnd) {
            // The reward goes out before the close. Closing the video early skips it and reports
            // the close alone.
            if (watchedToTheEnd && format.finish) format.finish(listener);
            Tell(listener, format.closed);
        });
    });
}

const FullScreenFormat rewardVideo{
    .name = "RewardVideo",
    .loaded = "onLoadSuccess",
    .loadFailed = "onLoadFailed",
    .error = "onRewardedVideoError",
    .closed = "onRewardedVideoClose",
    .begin =
        [](Listener listener) {
            Tell(listener, "onRewardedVideoStart");
            Tell(listener, "onRewardedVideoPlaying");
        },
    .finish =
        [](Listener listener) {
            Tell(listener, "onRewardedVideoFinish");
            Tell(listener, "onRewardedVideoRewarded", {"1"});
        },
};

// Leaves finish null, so the player is told that no reward waits and a full viewing reports just
// the close.
const FullScreenFormat interstitial{
    .name = "Interstitial",
    .loaded = "onInterstitialLoadSuccess",
    .loadFailed = "onInterstitialLoadFailed",
    .error = "onInterstitialError",
    .closed = "onInterstitialClose",
    .begin = [](Listener listener) { Tell(listener, "onInterstitialImpression"); },
};

void DefineBanners(BridgeObject& entry) {
    for (const char* method : {"loadBannerAd", "loadFixedBannerAd", "loadCachedBannerAd"}) {
        entry.Define(method, [](Listener listener) {
            // The listener names its own placement, and must answer at once, unlike the queued
            // calls.
            const auto placement = listener->Call<std::string>("getBannerID");
            if (Stock().Load(placement, listener, "onAdError"))
                Tell(listener, "onAdLoaded", {HouseAd::Record(placement)});
        });
    }
    entry.Define("isBannerAdAvailable", [](Placement placement) { return Stock().Has(placement); });
    // Uses the ad up, so isBannerAdAvailable answers false until the next load.
    entry.Define("showBannerAd", [](Listener listener) {
        if (Stock().Take(listener->Call<std::string>("getBannerID"), "Banner", listener, "onAdError"))
            Tell(listener, "onAdImpression");
    });
    DefineNoted(entry, {"hideBannerAd"});
}

void DefineNativeAds(BridgeObject& entry) {
    entry.Define("loadNative", [](Listener listener) {
        const auto placement = listener->Call<std::string>("getNativeID");
        if (Stock().Load(placement, listener, "onTemplateError"))
            Tell(listener, "onRequestFinish", {HouseAd::Success(), HouseAd::Record(placement)});
    });
    // The second argument is accepted to match the game's call, and ignored.
    entry.Define("showNative", [](Listener listener, const BridgeRef&) {
        if (Stock().Take(listener->Call<std::string>("getNativeID"), "Native", listener, "onTemplateError"))
            Tell(listener, "onTemplateImpression");
    });
    DefineNoted(entry, {"hideNative"});
}

void DefineEntry() {
    BridgeObject& entry = DefineSingleton("RovidudSDKYornPlugin");
    // Both arguments are ignored. The flag alone lets loads succeed from here on.
    entry.Define("init", [](const std::string&, const std::string&) { Stock().initialised = true; });
    DefineNoted(entry, {"setTestMode", "setDebug", "showDebugView", "setMuted"});
    entry.Define("registerAdRevenueListener", [](Listener listener) { Stock().revenueListener = listener; });
    entry.Define("waitAdCacheForSuccess",
                 [](Placement placement, Listener listener) { Stock().Await(placement, listener); });
    entry.Define("removeWaitAdCacheListener", [](Placement placement) { Stock().StopAwaiting(placement); });
    DefineFullScreen(entry, rewardVideo);
    DefineFullScreen(entry, interstitial);
    DefineBanners(entry);
    DefineNativeAds(entry);
}

void DefineAudioAds() {
    BridgeObject& audio = DefineSingleton("QuvAudioAd");
    audio.Define("startFetch", [](Placement placement, Listener listener) {
        if (Stock().Load(placement, listener, "startFailed")) Tell(listener, "startSuccess");
    });
    audio.Define("isAvailable", [](Placement placement) { return Stock().Has(placement); });
    // Plays nothing: impression, reward and close are queued together and leave in the same frame.
    // Without a loaded ad the listener hears onError and then onClose.
    audio.Define("show", [](Placement placement, Listener listener) {
        if (Stock().Take(placement, "Audio", listener, "onError")) {
            Tell(listener, "onImpression");
            Tell(listener, "onReward");
        }
        Tell(listener, "onClose");
    });
    DefineNoted(audio, {"pause", "resume"});
    DefineNoted(DefineClass("TritonConfigManager"), {"setConfig"});
}

// No method here takes from the stock, so fetching a promo ad neither uses it up nor reports
// earnings.
void DefinePromoAds() {
    BridgeObject& promo = DefineSingleton("QuvPromoAds");
    promo.Define("loadPromoAds", [](Placement placement, Listener listener) {
        if (Stock().Load(placement, listener, "failed")) Tell(listener, "loadSuccess");
    });
    promo.Define("isAvailable", [](Placement placement) { return Stock().Has(placement); });
    promo.Define("getPromoAd",
                 [](Placement placement) { return Stock().Has(placement) ? HouseAd::Record(placement) : nullptr; });
    // The doubled braces are fmt's escapes: for the house ad's record this gives
    // {"adId":"house-express"}.
    promo.Define("adInfo", [](const BridgeRef& ad) {
        return fmt::format(R"({{"adId":"{}"}})", ad->Call<std::string>("getAdId"));
    });
    promo.Define("getAdName", [](const BridgeRef& ad) { return ad->Call<std::string>("getTitle"); });
    promo.Define("getUrl", [](const BridgeRef& ad) { return ad->Call<std::string>("getVideoUrl"); });
    DefineNoted(promo, {"adClick", "adImpression"});
}

}  // namespace

void InstallAdPlugin() {
    // Asked for first, so that the thread and its frame hooks exist before the game can make a
    // call that needs them.
    Service<PluginThread>();
    HouseAd::InstallRecordClasses();
    DefineEntry();
    DefineAudioAds();
    DefinePromoAds();
    DefineNoted(DefineClass("TestSuiteStarter"), {"registerBroadcaster", "startTestSuite"});
}

}  // namespace platform
