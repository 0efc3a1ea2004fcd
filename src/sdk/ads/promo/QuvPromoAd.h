#pragma once

#include "sdk/ads/promo/IPromoAds.h"

namespace game {

// The front for promo ads: logs each call, forwards it to its client and raises its events on the main thread.
class QuvPromoAd {
public:
    // A new front with a new Android client each time.
    static std::unique_ptr<QuvPromoAd> GetAd();
    explicit QuvPromoAd(std::unique_ptr<IPromoAds> newClient);

    void Load(const std::string& placementId);
    void CacheCurAd(const std::string& placementId);
    bool IsAvailable(const std::string& placementId);
    void TrackImpression(const std::string& placementId);
    void Click(const std::string& placementId);
    std::string Title(const std::string& placementId);
    std::string VideoUrl(const std::string& placementId);
    std::string Info(const std::string& placementId);
    void WillShow(const std::string& placementId);
    void FailedShow(const std::string& placementId, const std::string& errorMsg);

    AdEvent<PlacementAction> OnAdCached;
    AdEvent<AdAction> OnLoadSuccess;
    AdEvent<AdErrorAction> OnLoadFailed;

private:
    void OnAdLoaded(const std::string& placementId);

    std::unique_ptr<IPromoAds> client;
};

}  // namespace game
