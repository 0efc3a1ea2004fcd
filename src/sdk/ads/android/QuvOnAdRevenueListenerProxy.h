#pragma once

#include "sdk/ads/android/ListenerProxy.h"
#include "sdk/ads/common/AdEvent.h"
#include "sdk/ads/common/IQuvMobYornPlugin.h"

namespace game::Android {

// Hears of each paid ad event, and raises it on the plug-in's thread.
class QuvOnAdRevenueListenerProxy : public ListenerProxy {
public:
    explicit QuvOnAdRevenueListenerProxy(AdRevenueAction first);

    AdEvent<AdRevenueAction> paidEvent;
};

}  // namespace game::Android
