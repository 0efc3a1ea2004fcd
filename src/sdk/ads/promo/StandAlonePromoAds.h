/*
 * Gives promo code a client with fixed answers, in which Load sets the one piece of state and
 * IsAvailable reads it.
 */
#pragma once

#include "sdk/ads/promo/IPromoAds.h"

namespace game {

// A client for trying promo ads without a plug-in: one fixed ad, answered at once.
class StandAlonePromoAds : public IPromoAds {
public:
    void Load(const std::string& placementId, AdAction success, AdErrorAction failure) override;
    // False until the first Load, then true for whatever placement is asked, since one flag serves
    // them all and nothing here clears it.
    bool IsAvailable(const std::string&) override { return isLoaded; }
    void CacheCurAd(const std::string& placementId) override;
    void ClickAd(const std::string& placementId) override;
    void TrackImpression(const std::string&) override {}
    std::string GetCurAdInfo(const std::string&) override { return "Standalone Test ad"; }
    std::string VideoUrl(const std::string& placementId) override;
    std::string Title(const std::string&) override { return "Test ad"; }
    void WillShow(const std::string&) override {}
    void FailedShow(const std::string&, const std::string&) override {}
    void OnHide(const std::string&) {}

private:
    bool isLoaded = false;
};

}  // namespace game
