#pragma once

#include "sdk/ads/banner/IQuvBannerAd.h"
#include "sdk/ads/ios/ClientHandles.h"

namespace game::iOS {

// The iOS client for one banner. This build has no native ad library, so its operations do nothing; the library's
// callbacks find the client by its handle and raise its events on the calling thread.
class BannerView : public IQuvBannerAd {
public:
    using QuvOnBannerAdImpression = void (*)(intptr_t clientPtr);
    using QuvOnBannerAdClick = void (*)(intptr_t clientPtr);
    using QuvOnBannerAdError = void (*)(intptr_t clientPtr, int n, const char* s);
    using QuvOnBannerAdLoaded = void (*)(intptr_t clientPtr, const char* s);

    BannerView(std::string placementID, AdSize size, int x, int y);
    BannerView(std::string placementID, AdSize size, int pos, int offsetX, int offsetY);
    ~BannerView() override { Dispose(); }
    void Dispose() { handles->Release(client); }

    void LoadAd() override {}
    void LoadFixedBannerAd() override {}
    void LoadCachedBannerAd() override {}
    bool IsBannerAdAvailable() override { return false; }
    void ShowBannerAd() override {}
    void HideAd() override {}
    float GetBannerYPosInPixel() override { return 0; }
    void AddTestAreaAtBottom() override {}
    void SetBannerCallBack() {}

    static BannerView* InPtrToBanner(intptr_t banner);
    static void OnBannerAdImpressionCallBack(intptr_t clientPtr);
    static void OnBannerAdClickCallBack(intptr_t clientPtr);
    static void OnBannerAdErrorCallBack(intptr_t clientPtr, int n, const char* s);
    static void OnBannerAdLoadedCallBack(intptr_t clientPtr, const char* s);

    const std::shared_ptr<ClientHandles> handles = ClientHandles::Shared();
    const intptr_t client = MakeHandle();
    const std::string adID;
    const AdSize size;
    const int x = 0;
    const int y = 0;
    const int mPos = QuvBannerPosition::NONE;
    const int offsetX = 0;
    const int offsetY = 0;

private:
    intptr_t MakeHandle();
    float GetRenderingHeight() const { return 1; }
};

}  // namespace game::iOS
