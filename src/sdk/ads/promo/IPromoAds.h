#pragma once

#include "sdk/ads/common/AdEvent.h"

namespace game {

using PlacementAction = std::function<void(const std::string& placementId)>;

// A platform's client for promo ads. It hands out one ad at a time: the one that CacheCurAd took last.
class IPromoAds {
public:
    virtual ~IPromoAds() = default;

    virtual void Load(const std::string& placementId, AdAction success, AdErrorAction failure) = 0;
    virtual bool IsAvailable(const std::string& placementId) = 0;
    virtual void CacheCurAd(const std::string& placementId) = 0;
    virtual void ClickAd(const std::string& placementId) = 0;
    virtual void TrackImpression(const std::string& placementId) = 0;
    virtual std::string GetCurAdInfo(const std::string& placementId) = 0;
    virtual std::string VideoUrl(const std::string& placementId) = 0;
    virtual std::string Title(const std::string& placementId) = 0;
    virtual void WillShow(const std::string& placementId) = 0;
    virtual void FailedShow(const std::string& placementId, const std::string& errorMsg) = 0;

    AdEvent<std::function<void(const std::string& info, const std::string& placementId)>> OnAdFetcedEvent;
};

}  // namespace game
