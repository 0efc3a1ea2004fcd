// The text forms of the ad records, as they appear in logs.

#include <fmt/format.h>

#include "sdk/ads/records/OmbeNative.h"
#include "sdk/ads/records/OmbeVideo.h"
#include "sdk/ads/records/QuvAdRevenueEntity.h"

namespace game {

// The values fill the braces by position, so a new field needs its place in both the text and the
// list. adId and localCacheUrl are not printed.
std::string OmbeVideo::toString() const {
    return fmt::format(
        "OmbeVideo [ placementId = {},title = {},iconImg = {},iconWidth = {},iconHeight = {},linkUrl = {},"
        "videoUrl = {},videoTime = {},videoWidth = {},videoHeight = {} ]",
        placementId, title, iconImg, iconWidth, iconHeight, linkUrl, videoUrl, videoTime, videoWidth, videoHeight);
}

// Leaves out iconUrl, desc and rating as well as adId; the text starts with a space.
std::string OmbeNative::toString() const {
    return fmt::format(" OmbeNative [ placementId = {},title = {},imageUrl = {},linkUrl = {} ]", placementId, title,
                       imageUrl, linkUrl);
}

// Revenue prints unrounded, so 0.0125 appears as 0.0125 beside its currency.
std::string QuvAdRevenueEntity::ToString() const {
    return fmt::format(
        "[QuvAdRevenueEntity ] placementId:{},source:{},adNetwork:{},sourceId:{},adNetworkUnitId:{},adFormat:{},"
        "precisionType:{},currency:{},revenue:{}",
        placementId, source, adNetwork, sourceId, adNetworkUnitId, adFormat, precisionType, currency, revenue);
}

}  // namespace game
