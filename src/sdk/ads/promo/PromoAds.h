#pragma once

#include "engine/bridge/BridgeObject.h"
#include "sdk/ads/promo/IPromoAds.h"

namespace game::Android {

// The Android client for promo ads. What concerns one ad concerns the one cached last, whatever the placement;
// without one, nothing happens and every text is empty.
class PromoAds : public IPromoAds {
public:
    PromoAds();

    void Load(const std::string& placementId, AdAction success, AdErrorAction failure) override;
    bool IsAvailable(const std::string& placementId) override;
    void CacheCurAd(const std::string& placementId) override;
    void ClickAd(const std::string&) override;
    void TrackImpression(const std::string&) override;
    std::string GetCurAdInfo(const std::string&) override { return TextOfAd("adInfo"); }
    std::string VideoUrl(const std::string&) override { return TextOfAd("getUrl"); }
    std::string Title(const std::string&) override { return TextOfAd("getAdName"); }
    void WillShow(const std::string&) override {}
    void FailedShow(const std::string&, const std::string&) override {}

private:
    std::string TextOfAd(const char* method) const;

    engine::BridgeRef java_obj;
    engine::BridgeRef cur_ad;
};

}  // namespace game::Android
