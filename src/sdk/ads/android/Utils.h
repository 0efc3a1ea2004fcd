/*
 * Keeps no state: it offers constants and static conversions to the rest of the Android code.
 * Listener names go to the ListenerProxy constructor, and the two entity names to Bridge::New. The
 * converters from objects to records serve inside callbacks, as GetOmbeBanner does for a loaded
 * banner.
 */
#pragma once

#include <optional>

#include "engine/bridge/BridgeObject.h"
#include "sdk/ads/records/OmbeBanner.h"
#include "sdk/ads/records/OmbeInterstitial.h"
#include "sdk/ads/records/OmbeNative.h"
#include "sdk/ads/records/OmbeVideo.h"
#include "sdk/ads/records/QuvAdRevenueEntity.h"
#include "sdk/ads/records/QuvEvent.h"

namespace game::Android {

// The ad plug-in's class names, and the converters between its objects and the SDK's records. No object gives no
// record, and no record gives no object.
class Utils {
public:
    // These names are looked up as text at run time, so the C++ build cannot notice a class
    // renamed on the Java side.
    static constexpr const char* QuvMobYornPlugin = "com.rovidud.quvmobiyornplugin.RovidudSDKYornPlugin";
    static constexpr const char* QuvVideoHandler = "com.rovidud.quvmobiyornplugin.VideoHandler";
    static constexpr const char* QuvRewardVideoListener = "com.rovidud.quvmobiyornplugin.QuvRewardVideoAdListener";
    static constexpr const char* QuvVideoAdListener = "com.rovidud.quvmobiyornplugin.QuvVideoAdListener";
    static constexpr const char* QuvInterstitialListener = "com.rovidud.quvmobiyornplugin.QuvInterstitialListener";
    static constexpr const char* QuvAdBannerListener = "com.rovidud.quvmobiyornplugin.QuvAdBannerListener";
    static constexpr const char* QuvAdNativeListener = "com.rovidud.quvmobiyornplugin.QuvAdNativeListener";
    static constexpr const char* QuvOnAdRevenueListener = "com.rovidud.quvmobiyornplugin.QuvOnAdRevenueListener";
    static constexpr const char* QuvOnWaitListener = "com.rovidud.quvmobiyornplugin.QuvOnWaitListener";
    // This constant and the next share their names with records and hide them inside the class.
    // That is why the declarations below write game::OmbeNative and game::OmbeVideo, while
    // OmbeBanner needs no prefix.
    static constexpr const char* OmbeNative = "com.ziruzuro.sdk.export.entity.OmbeNative";
    static constexpr const char* OmbeVideo = "com.ziruzuro.sdk.export.entity.OmbeVideo";

    // The getters are called during the conversion, and the record keeps no link to the object
    // afterwards.
    static std::optional<game::OmbeVideo> GetOmbeVideo(const engine::BridgeRef& aia);
    static std::optional<OmbeBanner> GetOmbeBanner(const engine::BridgeRef& aia);
    static std::optional<OmbeInterstitial> GetOmbeInterstitial(const engine::BridgeRef& aia);
    static std::optional<game::OmbeNative> GetOmbeNative(const engine::BridgeRef& aia);
    static std::optional<QuvEvent> GetQuvEvent(const engine::BridgeRef& quvevent);
    static std::optional<QuvAdRevenueEntity> GetQuvAdRevenueEntity(const engine::BridgeRef& revenueEntity);

    // A record that is present gets a new object on each call.
    static engine::BridgeRef GetOmbeNativeJavaObject(const std::optional<game::OmbeNative>& native);
    static engine::BridgeRef GetOmbeVideoJavaObject(const std::optional<game::OmbeVideo>& video);
};

}  // namespace game::Android
