/*
 * Gives C++ callers the ad plug-in's functions by calling them by name on one bridge object,
 * quvAd. GetInstance creates the client on first use and PreInit fetches that object; the other
 * methods pass their arguments on to it. Callbacks and ad contexts are wrapped in listener objects
 * first, and most banner calls share CallBanner, which also logs them.
 */
#include "sdk/ads/android/QuvMobSDKYornPlugin.h"

#include "core/Prelude.h"
#include "engine/bridge/Bridge.h"
#include "sdk/ads/android/QuvOnAdRevenueListenerProxy.h"
#include "sdk/ads/android/QuvOnWaitListenerProxy.h"
#include "sdk/ads/interstitial/QuvInterstitialListenerProxy.h"
#include "sdk/ads/reward/QuvRewardVideoAdListenerProxy.h"

namespace game::Android {
namespace {

// Optional, so that the service can exist before the client does; GetInstance fills it and
// instance only looks.
struct Slot {
    std::optional<QuvMobSDKYornPlugin> client;
};

}  // namespace

QuvMobSDKYornPlugin& QuvMobSDKYornPlugin::GetInstance() {
    auto& client = Service<Slot>().client;
    // PreInit runs only when the slot is first filled. If it finds no plug-in, the client stays in
    // place and later calls do not try again.
    if (!client) client.emplace().PreInit();
    return *client;
}

// Returns null until GetInstance has run, and never creates the client. The pointer leads into the
// slot, so the caller must not delete it.
QuvMobSDKYornPlugin* QuvMobSDKYornPlugin::instance() {
    auto& client = Service<Slot>().client;
    return client ? &*client : nullptr;
}

void QuvMobSDKYornPlugin::PreInit() {
    quvAd = CallIfPresent<BridgeRef>(Bridge::Class(Utils::QuvMobYornPlugin), "getInstance");
    // A failure is only logged; the client lives on with an empty quvAd.
    if (!quvAd) Log::Error("QuvMobSDKYornPlugin pre Init failed!");
}

void QuvMobSDKYornPlugin::SetTestMode() {
    // The value is fixed to true, so this class can switch test mode on but not off.
    CallIfPresent(quvAd, "setTestMode", true);
}

void QuvMobSDKYornPlugin::SetDebug(bool isDebug) {
    CallIfPresent(quvAd, "setDebug", isDebug);
}

void QuvMobSDKYornPlugin::ShowDebugView() {
    CallIfPresent(quvAd, "showDebugView");
}

void QuvMobSDKYornPlugin::SetMuted(bool muted) {
    CallIfPresent(quvAd, "setMuted", muted);
}

void QuvMobSDKYornPlugin::Init(const std::string& token, const std::string& appkey) {
    CallIfPresent(quvAd, "init", token, appkey);
}

void QuvMobSDKYornPlugin::Init(const QuvConfig& quvConfig) {
    // Token first, then app key: both are strings, so the compiler would not notice a swap.
    Init(quvConfig.rovidudApiToken_droid, quvConfig.rovidudAppKey_droid);
}

void QuvMobSDKYornPlugin::RegisterAdRevenueListener(AdRevenueAction revenueAction) {
    Log::Info("android RegisterAdRevenueListener");
    // A new listener is made for each call and handed over; this class keeps no reference to it.
    CallIfPresent(quvAd, "registerAdRevenueListener",
                  std::make_shared<QuvOnAdRevenueListenerProxy>(std::move(revenueAction)));
}

void QuvMobSDKYornPlugin::WaitAdCacheForSuccess(const std::string& placementId, QuvWaitBack onWaitListener) {
    CallIfPresent(quvAd, "waitAdCacheForSuccess", placementId,
                  std::make_shared<QuvOnWaitListenerProxy>(std::move(onWaitListener)));
}

void QuvMobSDKYornPlugin::RemoveWaitAdCacheListener(const std::string& placementId) {
    // Takes the placement id that was given to WaitAdCacheForSuccess, so callers need not keep the
    // listener.
    CallIfPresent(quvAd, "removeWaitAdCacheListener", placementId);
}

BridgeRef QuvMobSDKYornPlugin::GetRewardVideoInstance() {
    return CallIfPresent<BridgeRef>(quvAd, "getRewardVideoHandler");
}

BridgeRef QuvMobSDKYornPlugin::GetInterstitialInstance() {
    return CallIfPresent<BridgeRef>(quvAd, "getInterstitialHandler");
}

void QuvMobSDKYornPlugin::SetRewardVideoContext(std::shared_ptr<RewardVideoAd> rewardVideo) {
    // Neither the ad nor its listener is stored here, so the ad's owner has to keep it alive.
    CallIfPresent(quvAd, "setRewardVideoContext", std::make_shared<QuvRewardVideoAdListenerProxy>(rewardVideo));
}

void QuvMobSDKYornPlugin::SetInterstitialContext(std::shared_ptr<InterstitialAd> interstitial) {
    CallIfPresent(quvAd, "setInterstitialContext", std::make_shared<QuvInterstitialListenerProxy>(interstitial));
}

// The shared path of banner calls that need no answer. Without a plug-in it returns before
// logging, so a logged line means that the call was attempted. The rule is only for the log, and
// the argument is a banner object or, for hiding, a placement id.
void QuvMobSDKYornPlugin::CallBanner(const char* method, const char* rule, const BridgeValue& argument) {
    if (!quvAd) return;
    Log::Info(fmt::format("{} {}", method, rule));
    quvAd->Call(method, argument);
}

void QuvMobSDKYornPlugin::LoadBannerAD(const BridgeRef& bannerProxy) {
    CallBanner("loadBannerAd", "---------------------", bannerProxy);
}

void QuvMobSDKYornPlugin::LoadFixedBannerAD(const BridgeRef& bannerProxy) {
    CallBanner("loadFixedBannerAd", "----------------", bannerProxy);
}

void QuvMobSDKYornPlugin::LoadCachedBannerAd(const BridgeRef& bannerProxy) {
    CallBanner("loadCachedBannerAd", "------------------", bannerProxy);
}

bool QuvMobSDKYornPlugin::IsBannerAdAvailable(const std::string& placementID) {
    // Does not use CallBanner, which drops the result that is needed here.
    return CallIfPresent<bool>(quvAd, "isBannerAdAvailable", placementID);
}

void QuvMobSDKYornPlugin::ShowBannerAd(const BridgeRef& bannerProxy) {
    CallBanner("showBannerAd", "----------------------", bannerProxy);
}

void QuvMobSDKYornPlugin::HideBannerAD(const std::string& placementID) {
    CallBanner("hideBannerAd", "---------------------", placementID);
}

void QuvMobSDKYornPlugin::LoadNativeAD(const BridgeRef& nativeProxy) {
    // The plug-in's name for this has no "AD" at the end. Such names are plain strings that the
    // compiler cannot check, so renaming a method here must leave them as they are.
    CallIfPresent(quvAd, "loadNative", nativeProxy);
}

void QuvMobSDKYornPlugin::ShowNativeAD(const BridgeRef& nativeProxy, const BridgeRef& obj) {
    // The native ad's object goes first and `obj` second; both are bridge references, so a swap
    // would still compile.
    CallIfPresent(quvAd, "showNative", nativeProxy, obj);
}

void QuvMobSDKYornPlugin::HideNativeAD(const std::string& id) {
    // Hiding takes an id, whereas loading and showing take the object itself.
    CallIfPresent(quvAd, "hideNative", id);
}

}  // namespace game::Android
