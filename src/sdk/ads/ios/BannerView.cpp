/*
 * Connects the native library's callbacks, which name a banner only by number, to the banner
 * itself. Construction registers the banner in ClientHandles, the callbacks visit it there to
 * raise its events, and Dispose releases the number. A callback with a released number does
 * nothing.
 */
#include "sdk/ads/ios/BannerView.h"

#include "sdk/ads/ios/Utils.h"

namespace game::iOS {
namespace {

// Visit keeps the registry's lock while the event is raised, so a Release on another thread waits
// until the subscribers are done.
void WithBanner(intptr_t clientPtr, const std::function<void(BannerView&)>& raise) {
    ClientHandles::Shared()->Visit<BannerView>(clientPtr, raise);
}

}  // namespace

BannerView::BannerView(std::string placementID, AdSize size, int x, int y)
    : adID(std::move(placementID)), size(size), x(x), y(y) {}

BannerView::BannerView(std::string placementID, AdSize size, int pos, int offsetX, int offsetY)
    : adID(std::move(placementID)), size(size), mPos(pos), offsetX(offsetX), offsetY(offsetY) {}

// Runs as a member initialiser, so `handles` must stay declared before `client`.
intptr_t BannerView::MakeHandle() {
    // The banner belongs to whoever made it; its handle ends with it.
    return handles->Make(std::shared_ptr<BannerView>(this, [](BannerView*) {}));
}

// The raw pointer neither owns nor locks the banner, so it is good only while the banner's owner
// keeps it.
BannerView* BannerView::InPtrToBanner(intptr_t banner) {
    return ClientHandles::Shared()->Find<BannerView>(banner).get();
}

void BannerView::OnBannerAdImpressionCallBack(intptr_t clientPtr) {
    WithBanner(clientPtr, [](BannerView& banner) { banner.OnAdImpression.Raise(); });
}

void BannerView::OnBannerAdClickCallBack(intptr_t clientPtr) {
    WithBanner(clientPtr, [](BannerView& banner) { banner.OnAdClick.Raise(); });
}

void BannerView::OnBannerAdErrorCallBack(intptr_t clientPtr, int n, const char* s) {
    WithBanner(clientPtr, [&](BannerView& banner) { banner.OnAdError.Raise(n, Utils::TextOf(s)); });
}

void BannerView::OnBannerAdLoadedCallBack(intptr_t clientPtr, const char* s) {
    // Only the placement id comes with this callback; the record's other fields keep their
    // defaults.
    WithBanner(clientPtr,
               [&](BannerView& banner) { banner.OnAdLoaded.Raise(OmbeBanner{.placementId = Utils::TextOf(s)}); });
}

}  // namespace game::iOS
