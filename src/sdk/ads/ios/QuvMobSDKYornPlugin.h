#pragma once

#include "sdk/ads/common/IQuvMobYornPlugin.h"
#include "sdk/ads/ios/Externs.h"

namespace game::iOS {

// The iOS entry client. This build has no native ad library, so its operations do nothing.
class QuvMobSDKYornPlugin : public IQuvMobYornPlugin {
public:
    static QuvMobSDKYornPlugin& GetInstance();

    void SetTestMode() override {}
    void SetDebug(bool) override {}
    void ShowDebugView() override {}
    void SetMuted(bool) override {}
    void Init(const std::string&, const std::string&) override {}
    void Init(const QuvConfig&) override {}
    void RegisterAdRevenueListener(AdRevenueAction) override {}

    // The library's callback for a paid ad event. Text that is no such record is logged and dropped.
    static void OnAdRevenueListener(const char* adRevenueJson);

    AdRevenueAction adRevenueCallback;
};

}  // namespace game::iOS
