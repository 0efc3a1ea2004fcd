#pragma once

#include "sdk/ads/common/IQuvMobYornPlugin.h"

namespace game {

// The entry to the ad SDK: initialises it and forwards what concerns all ad formats to the platform's entry client.
// It belongs to the main thread, but for `debug`.
class QuvMobSDKYornPluginClient {
public:
    QuvMobSDKYornPluginClient();
    static QuvMobSDKYornPluginClient& GetQuvMobSDKYornPluginClient();

    // The switch of the SDK's log.
    static bool debug();
    bool inited() const { return initialised; }

    void Init();  // from the settings asset
    void Init(const std::string& apiToken, const std::string& appKey);
    void SetDebug(bool debug);
    void SetTestMode();
    void ShowDebugView();
    void SetMuted(bool muted);
    void RegisterAdRevenueListener(AdRevenueAction revenueCallback);
    void WaitAdCacheForSuccess(const std::string& placementID, QuvWaitBack waitCallBack);
    void RemoveWaitAdCacheListener(const std::string& placementID);
    std::string GetVersion() const;

private:
    void InitWith(const std::function<void()>& initClient);

    IQuvMobYornPlugin& client;
    bool initialised = false;
};

}  // namespace game
