#include "sdk/ads/promo/StandAlonePromoAds.h"

#include "core/Prelude.h"
#include "engine/bridge/Device.h"
#include "engine/system/Settings.h"

namespace game {

void StandAlonePromoAds::Load(const std::string&, AdAction success, AdErrorAction) {
    isLoaded = true;
    if (success) success();
}

void StandAlonePromoAds::CacheCurAd(const std::string& placementId) {
    OnAdFetcedEvent.Raise(GetCurAdInfo(placementId), placementId);
}

void StandAlonePromoAds::ClickAd(const std::string&) {
    Device::OpenUrl(Settings::Text("promo_site_url"));
}

std::string StandAlonePromoAds::VideoUrl(const std::string&) {
    return Settings::Text("promo_resource_url") + "/mobi/2021/03/22/e1b1f3bfdf14485cb63650d4e75068e7.mp4";
}

}  // namespace game
