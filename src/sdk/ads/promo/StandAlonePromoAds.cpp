/*
 * Answers promo calls from fixed data and two settings: loading succeeds at once, caching hands
 * the info text to the event, and a click opens the configured site.
 */
#include "sdk/ads/promo/StandAlonePromoAds.h"

#include "core/Prelude.h"
#include "engine/bridge/Device.h"
#include "engine/system/Settings.h"

namespace game {
namespace {

const SettingAsk SiteUrl{"promo_site_url", "addresses the site that the promotion opens"};
const SettingAsk ResourceUrl{"promo_resource_url", "addresses the server of the promotion's video"};

}  // namespace

void StandAlonePromoAds::Load(const std::string&, AdAction success, AdErrorAction) {
    isLoaded = true;
    if (success) success();
}

void StandAlonePromoAds::CacheCurAd(const std::string& placementId) {
    OnAdFetcedEvent.Raise(GetCurAdInfo(placementId), placementId);
}

void StandAlonePromoAds::ClickAd(const std::string&) {
    Device::OpenUrl(Settings::Text(SiteUrl));
}

std::string StandAlonePromoAds::VideoUrl(const std::string&) {
    // The path brings its own leading slash, so the configured server address is expected without
    // one at its end.
    return Settings::Text(ResourceUrl) + "/mobi/2021/03/22/e1b1f3bfdf14485cb63650d4e75068e7.mp4";
}

}  // namespace game
