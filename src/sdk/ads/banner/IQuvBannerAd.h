/*
 * Sets out the calls and events of one banner's client. Loading, showing and hiding return
 * nothing, and their outcome can be heard only through the inherited events; availability and the
 * y position are answered directly.
 */
#pragma once

#include <optional>

#include "sdk/ads/banner/AdSize.h"
#include "sdk/ads/banner/QuvBannerPosition.h"
#include "sdk/ads/common/AdEvent.h"
#include "sdk/ads/records/OmbeBanner.h"

namespace game {

using QuvBannerEventNone = AdAction;
using QuvBannerEventOmbe = std::function<void(const std::optional<OmbeBanner>&)>;
using QuvBannerEventIntAndString = AdErrorAction;

struct BannerEvents {
    AdEvent<QuvBannerEventNone> OnAdImpression;
    AdEvent<QuvBannerEventNone> OnAdClick;
    AdEvent<QuvBannerEventIntAndString> OnAdError;
    // The record may be absent, since GetOmbeBanner gives none for a null object, so a subscriber
    // has to test it before use.
    AdEvent<QuvBannerEventOmbe> OnAdLoaded;
};

// A platform's client for one banner, which carries its own placement and layout.
class IQuvBannerAd : public BannerEvents {
public:
    virtual ~IQuvBannerAd() = default;

    virtual void LoadAd() = 0;
    virtual void LoadFixedBannerAd() = 0;
    virtual void LoadCachedBannerAd() = 0;
    virtual bool IsBannerAdAvailable() = 0;
    virtual void ShowBannerAd() = 0;
    virtual void HideAd() = 0;
    virtual float GetBannerYPosInPixel() = 0;
    virtual void AddTestAreaAtBottom() = 0;
};

}  // namespace game
