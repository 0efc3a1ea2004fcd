#pragma once

#include <functional>
#include <optional>

#include "sdk/ads/common/QuvConfig.h"
#include "sdk/ads/records/QuvAdRevenueEntity.h"

namespace game {

using AdRevenueAction = std::function<void(const std::optional<QuvAdRevenueEntity>&)>;
using QuvWaitBack = std::function<void(const std::string&)>;

// What a platform's entry client does for the ad SDK as a whole.
class IQuvMobYornPlugin {
public:
    virtual ~IQuvMobYornPlugin() = default;

    virtual void SetTestMode() = 0;
    virtual void SetDebug(bool isDebug) = 0;
    virtual void ShowDebugView() = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void Init(const std::string& token, const std::string& appkey) = 0;
    virtual void Init(const QuvConfig& quvConfig) = 0;
    // `revenueAction` runs on the plug-in's thread.
    virtual void RegisterAdRevenueListener(AdRevenueAction revenueAction) = 0;
};

}  // namespace game
