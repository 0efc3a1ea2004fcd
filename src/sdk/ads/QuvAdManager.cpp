/*
 * Runs the start-up of the ads as a chain of callbacks, in which each step starts the next. Init
 * returns before the chain need be finished, so its return does not mean that a video is ready.
 */
#include "sdk/ads/QuvAdManager.h"

#include "sdk/ads/AdRewardVideo.h"
#include "sdk/ads/common/QuvMobSDKYornPluginClient.h"
#include "sdk/ads/common/QuvUtil.h"
#include "sdk/analytics/QuvAnalyticsManager.h"

namespace game {

void QuvAdManager::Init() {
    // Both branches lead to InitAdsSDK; without analytics only the remote configuration is
    // skipped.
    const auto onChecked = [this](bool available) { available ? InitAdParam() : InitAdsSDK(false, false); };
    QuvAnalyticsManager::Instance().InitAnalytics({this, onChecked});
}

void QuvAdManager::InitAdParam() {
    const auto onFetched = [this](bool fetched) {
        // Runs whatever the fetch reported; the flag is only logged.
        InitAdsSDK(false, false);
        Log::Info("Remote configuration fetched: " + QuvUtil::FlagText(fetched));
    };
    QuvAnalyticsManager::Instance().InitRemoteConfig(std::chrono::seconds(0),
                                                     AdConstant::PlatformInfo::Android().Parameter, {this, onFetched});
}

void QuvAdManager::InitAdsSDK(bool debugMode, bool isTestMode) {
    auto& client = QuvMobSDKYornPluginClient::GetQuvMobSDKYornPluginClient();
    client.Init();
    if (debugMode) client.SetDebug(true);
    if (isTestMode) client.SetTestMode();
    // Comes last, so that the client is initialised and its modes are set before the first video
    // is requested.
    LoadADs();
}

void QuvAdManager::LoadADs() {
    AdRewardVideo::Instance().LoadAd();
}

}  // namespace game
