/*
 * Answers the plug-in's questions about a banner from values copied at construction; they cannot
 * go stale, because the view's settings are const. BannerView makes a new one for each load or
 * show.
 */
#pragma once

#include "sdk/ads/android/ListenerProxy.h"
#include "sdk/ads/android/Utils.h"
#include "sdk/ads/banner/BannerView.h"

namespace game::Android {

// Tells the plug-in a banner's placement and layout, and takes its reports to the client on the main thread.
class QuvAdBannerListenerProxy : public ListenerProxy {
public:
    explicit QuvAdBannerListenerProxy(const std::shared_ptr<BannerView>& banner)
        : ListenerProxy(Utils::QuvAdBannerListener) {
        // A null banner is accepted and described by an empty id and zeros.
        const std::string id = banner ? banner->getBannerID() : "";
        DefineValue("getBannerID", id);
        DefineValue("getPoX", banner ? banner->getPoX() : 0);
        DefineValue("getPoY", banner ? banner->getPoY() : 0);
        DefineValue("getFixedPos", banner ? banner->getBannerPos() : 0);
        DefineValue("getOffsetX", banner ? banner->getOffsetX() : 0);
        DefineValue("getOffsetY", banner ? banner->getOffsetY() : 0);
        DefineValue("getSizeWidth", banner ? banner->getSizeWidth() : 0);
        DefineValue("getSizeHeight", banner ? banner->getSizeHeight() : 0);
        DefineValue("toString", "QuvAdBannerListenerProxy " + id);

        // GetOmbeBanner turns the plug-in's object into the optional record that onAdLoaded takes;
        // the other three reports need no converter.
        Forward("onAdLoaded", On::MainThread, banner, &BannerView::onAdLoaded, &Utils::GetOmbeBanner);
        Forward("onAdError", On::MainThread, banner, &BannerView::onAdError);
        Forward("onAdImpression", On::MainThread, banner, &BannerView::onAdImpression);
        Forward("onAdClick", On::MainThread, banner, &BannerView::onAdClick);
    }
};

}  // namespace game::Android
