/*
 * Creates the Android client for a native ad and makes the front's four events follow the
 * client's, so that subscribers need only the front.
 */
#include "sdk/ads/native/QuvNativeAd.h"

#include "sdk/ads/native/NativeAd.h"

namespace game {

QuvNativeAd::QuvNativeAd(const std::string& adUnitID, int tmpType, int x, int y, int width)
    : client(std::make_shared<Android::NativeAd>(adUnitID, tmpType, x, y, width)) {
    OnTemplateClick.Follow(client->OnTemplateClick);
    OnRequestFinish.Follow(client->OnRequestFinish);
    OnTemplateError.Follow(client->OnTemplateError);
    OnTemplateImpression.Follow(client->OnTemplateImpression);
}

}  // namespace game
