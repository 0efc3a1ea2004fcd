#pragma once

#include <optional>

#include "sdk/ads/common/AdEvent.h"
#include "sdk/ads/records/OmbeInterstitial.h"

namespace game {

using QuvInterstitialEventNone = AdAction;
using QuvInterstitialEventOne = std::function<void(const std::optional<OmbeInterstitial>&)>;
using QuvInterstitialEventTwo = AdErrorAction;

// A client for full-screen ads. Impression and click are raised on the plug-in's thread, the rest on the main thread.
class IQuvInterstitialAd {
public:
    virtual ~IQuvInterstitialAd() = default;

    AdEvent<QuvInterstitialEventTwo> OnInterstitialLoadFailed;
    AdEvent<QuvInterstitialEventTwo> OnInterstitialError;
    AdEvent<QuvInterstitialEventNone> OnInterstitialClick;
    AdEvent<QuvInterstitialEventNone> OnInterstitialImpression;
    AdEvent<QuvInterstitialEventNone> OnInterstitialClose;
    AdEvent<QuvInterstitialEventOne> OnInterstitialLoadSuccess;

    virtual void LoadInterstitial(const std::string& placementID) = 0;
    virtual bool IsInterstitialAvailable(const std::string& placementID) = 0;
    virtual void ShowInterstitial(const std::string& placementID) = 0;
    virtual void DestroyInterstitial(const std::string& placementID) = 0;
};

}  // namespace game
