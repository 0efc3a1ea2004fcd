#pragma once

#include "sdk/ads/android/ListenerProxy.h"
#include "sdk/ads/common/AdEvent.h"

namespace game::Android {

// Hears the outcome of a promo load, on the plug-in's thread.
class PromoAdsLoadProxy : public ListenerProxy {
public:
    PromoAdsLoadProxy(AdAction OnLoadSuccess, AdErrorAction Failed, AdAction OnAdsCached = {})
        : ListenerProxy("com.rovidud.quvmobiyornplugin.PromoAdsLoadListener") {
        Forward("loadSuccess", std::move(OnLoadSuccess));
        Forward("adsCached", std::move(OnAdsCached));
        Forward("failed", std::move(Failed));
    }
};

}  // namespace game::Android
