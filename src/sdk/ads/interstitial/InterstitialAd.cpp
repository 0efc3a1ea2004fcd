/*
 * Drives the plug-in's interstitial handler through the bridge; each operation reaches it through
 * Handler(), which first names this client as the receiver of the plug-in's reports.
 */
#include "sdk/ads/interstitial/InterstitialAd.h"

#include "core/Prelude.h"
#include "sdk/ads/android/QuvMobSDKYornPlugin.h"

namespace game::Android {

std::shared_ptr<InterstitialAd> InterstitialAd::GetInterstitial() {
    auto client = std::make_shared<InterstitialAd>();
    client->mInterstitialAd = QuvMobSDKYornPlugin::GetInstance().GetInterstitialInstance();
    return client;
}

// shared_from_this needs a client that a shared_ptr owns, as GetInterstitial makes it. Without a
// handler the plug-in's context is left alone, so this client does not displace another one.
const BridgeRef& InterstitialAd::Handler() {
    if (mInterstitialAd) QuvMobSDKYornPlugin::GetInstance().SetInterstitialContext(shared_from_this());
    return mInterstitialAd;
}

void InterstitialAd::LoadInterstitial(const std::string& placementID) {
    CallIfPresent(Handler(), "loadInterstitial", placementID);
}

bool InterstitialAd::IsInterstitialAvailable(const std::string& placementID) {
    Log::Info(fmt::format("interstitial ad object:{}", mInterstitialAd ? mInterstitialAd->ToString() : ""));
    return CallIfPresent<bool>(Handler(), "isInterstitialAvailable", placementID);
}

void InterstitialAd::ShowInterstitial(const std::string& placementID) {
    CallIfPresent(Handler(), "showInterstitial", placementID);
}

}  // namespace game::Android
