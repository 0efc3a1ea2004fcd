#pragma once

#include "engine/bridge/BridgeObject.h"
#include "sdk/ads/common/IQuvMobYornPlugin.h"

namespace game::Android {

class InterstitialAd;
class RewardVideoAd;

// The Android entry client, and the only holder of the ad plug-in's entry object. Where the plug-in gave none, every
// operation does nothing and every question is answered with false or no object.
class QuvMobSDKYornPlugin : public IQuvMobYornPlugin {
public:
    static QuvMobSDKYornPlugin& GetInstance();
    // The entry client if GetInstance has made it, else null.
    static QuvMobSDKYornPlugin* instance();

    void SetTestMode() override;
    void SetDebug(bool isDebug) override;
    void ShowDebugView() override;
    void SetMuted(bool muted) override;
    void Init(const std::string& token, const std::string& appkey) override;
    void Init(const QuvConfig& quvConfig) override;
    void RegisterAdRevenueListener(AdRevenueAction revenueAction) override;

    void WaitAdCacheForSuccess(const std::string& placementId, QuvWaitBack onWaitListener);
    void RemoveWaitAdCacheListener(const std::string& placementId);

    engine::BridgeRef GetRewardVideoInstance();
    engine::BridgeRef GetInterstitialInstance();
    void SetRewardVideoContext(std::shared_ptr<RewardVideoAd> rewardVideo);
    void SetInterstitialContext(std::shared_ptr<InterstitialAd> interstitial);

    void LoadBannerAD(const engine::BridgeRef& bannerProxy);
    void LoadFixedBannerAD(const engine::BridgeRef& bannerProxy);
    void LoadCachedBannerAd(const engine::BridgeRef& bannerProxy);
    bool IsBannerAdAvailable(const std::string& placementID);
    void ShowBannerAd(const engine::BridgeRef& bannerProxy);
    void HideBannerAD(const std::string& placementID);

    void LoadNativeAD(const engine::BridgeRef& nativeProxy);
    void ShowNativeAD(const engine::BridgeRef& nativeProxy, const engine::BridgeRef& obj);
    void HideNativeAD(const std::string& id);

private:
    void PreInit();
    void CallBanner(const char* method, const char* rule, const engine::BridgeValue& argument);

    engine::BridgeRef quvAd;
};

}  // namespace game::Android
