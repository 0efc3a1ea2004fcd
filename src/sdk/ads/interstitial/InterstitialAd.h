#pragma once

#include "engine/bridge/BridgeObject.h"
#include "sdk/ads/interstitial/IQuvInterstitialAd.h"

namespace game::Android {

// The Android client for interstitials, over the plug-in's handler object. Without one it does nothing.
class InterstitialAd : public IQuvInterstitialAd, public std::enable_shared_from_this<InterstitialAd> {
public:
    static std::shared_ptr<InterstitialAd> GetInterstitial();
    void SetMInterstitialAD(engine::BridgeRef obj) { mInterstitialAd = std::move(obj); }

    void LoadInterstitial(const std::string& placementID) override;
    bool IsInterstitialAvailable(const std::string& placementID) override;
    void ShowInterstitial(const std::string& placementID) override;
    void DestroyInterstitial(const std::string&) override {}

    // Called by the listener.
    void onInterstitialLoadSuccess(const std::optional<OmbeInterstitial>& ad) { OnInterstitialLoadSuccess.Raise(ad); }
    void onInterstitialLoadFailed(int code, const std::string& text) { OnInterstitialLoadFailed.Raise(code, text); }
    void onInterstitialImpression() { OnInterstitialImpression.Raise(); }
    void onInterstitialClick() { OnInterstitialClick.Raise(); }
    void onInterstitialClose() { OnInterstitialClose.Raise(); }
    void onInterstitialError(int code, const std::string& text) { OnInterstitialError.Raise(code, text); }

private:
    // The handler, after the plug-in was told to report the next call to this client.
    const engine::BridgeRef& Handler();

    engine::BridgeRef mInterstitialAd;
};

}  // namespace game::Android
