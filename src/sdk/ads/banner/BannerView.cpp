/*
 * Carries one banner's calls to the entry client. Loading and showing pass a new listener, which
 * gives the plug-in the layout and brings reports back to this view; hiding and the availability
 * question need only the placement id.
 */
#include "sdk/ads/banner/BannerView.h"

#include "sdk/ads/android/QuvMobSDKYornPlugin.h"
#include "sdk/ads/banner/QuvAdBannerListenerProxy.h"

namespace game::Android {

BannerView::BannerView(std::string adUnitID, AdSize size, int x, int y)
    : adID(std::move(adUnitID)), size(size), x(x), y(y) {}

BannerView::BannerView(std::string adUnitID, AdSize size, int bannerPos, int offsetX, int offsetY)
    : adID(std::move(adUnitID)), size(size), offsetX(offsetX), offsetY(offsetY), bannerPos(bannerPos) {}

// A shared_ptr must already own the view, or shared_from_this throws std::bad_weak_ptr.
void BannerView::CallWithListener(void (QuvMobSDKYornPlugin::*call)(const engine::BridgeRef&)) {
    if (auto* entry = QuvMobSDKYornPlugin::instance()) {
        (entry->*call)(std::make_shared<QuvAdBannerListenerProxy>(shared_from_this()));
    }
}

void BannerView::LoadAd() {
    CallWithListener(&QuvMobSDKYornPlugin::LoadBannerAD);
}

void BannerView::LoadFixedBannerAd() {
    // A view built from x and y has bannerPos NONE, so for it this call ends here without a
    // report.
    if (bannerPos != QuvBannerPosition::NONE) CallWithListener(&QuvMobSDKYornPlugin::LoadFixedBannerAD);
}

void BannerView::LoadCachedBannerAd() {
    CallWithListener(&QuvMobSDKYornPlugin::LoadCachedBannerAd);
}

bool BannerView::IsBannerAdAvailable() {
    auto* entry = QuvMobSDKYornPlugin::instance();
    return entry && entry->IsBannerAdAvailable(adID);
}

void BannerView::ShowBannerAd() {
    CallWithListener(&QuvMobSDKYornPlugin::ShowBannerAd);
}

void BannerView::HideAd() {
    if (auto* entry = QuvMobSDKYornPlugin::instance()) entry->HideBannerAD(adID);
}

}  // namespace game::Android
