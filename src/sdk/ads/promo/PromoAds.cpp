/*
 * Passes promo requests over the bridge to the plug-in's QuvPromoAds object. CacheCurAd fetches an
 * ad into cur_ad, and the click, the impression and the texts then use that ad, so it must run
 * before them.
 */
#include "sdk/ads/promo/PromoAds.h"

#include "core/Prelude.h"
#include "engine/bridge/Bridge.h"
#include "sdk/ads/promo/PromoAdsLoadProxy.h"

namespace game::Android {
namespace {

// The byte at which the second half of a UTF-8 text's characters begins.
size_t Middle(const std::string& text) {
    // Collects the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a cut never splits a
    // character. In "aéb" characters start at bytes 0, 1 and 3, and entry 3 / 2 = 1 gives byte 1.
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((text[i] & 0xC0) != 0x80) starts.push_back(i);
    }
    return starts.empty() ? 0 : starts[starts.size() / 2];
}

}  // namespace

PromoAds::PromoAds()
    : java_obj(CallIfPresent<BridgeRef>(Bridge::Class("com.rovidud.quvmobiyornplugin.QuvPromoAds"), "getInstance")) {}

void PromoAds::Load(const std::string& placementId, AdAction success, AdErrorAction failure) {
    CallIfPresent(java_obj, "loadPromoAds", placementId,
                  std::make_shared<PromoAdsLoadProxy>(std::move(success), std::move(failure)));
}

bool PromoAds::IsAvailable(const std::string& placementId) {
    return CallIfPresent<bool>(java_obj, "isAvailable", placementId);
}

void PromoAds::CacheCurAd(const std::string& placementId) {
    cur_ad = CallIfPresent<BridgeRef>(java_obj, "getPromoAd", placementId);
    // A phone's log cuts long lines short.
    const std::string info = GetCurAdInfo(placementId);
    // For empty info this is 0, and both lines logged are empty.
    const size_t middle = Middle(info);
    Log::Info(info.substr(0, middle));
    Log::Info(info.substr(middle));
    // Raised even if no ad was fetched, so a subscriber must check availability itself.
    if (OnAdFetcedEvent.HasSubscribers()) OnAdFetcedEvent.Raise(GetCurAdInfo(placementId), placementId);
}

void PromoAds::ClickAd(const std::string&) {
    // cur_ad comes only from a call on java_obj, so testing it covers both references.
    if (cur_ad) java_obj->Call("adClick", cur_ad);
}

void PromoAds::TrackImpression(const std::string&) {
    if (cur_ad) java_obj->Call("adImpression", cur_ad);
}

std::string PromoAds::TextOfAd(const char* method) const {
    return cur_ad ? java_obj->Call<std::string>(method, cur_ad) : "";
}

}  // namespace game::Android
