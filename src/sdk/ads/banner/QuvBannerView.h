#pragma once

#include "sdk/ads/banner/IQuvBannerAd.h"

namespace game {

// The front for a banner: logs each call, forwards it to its client and raises the client's events, all of them on
// the main thread.
class QuvBannerView : public BannerEvents {
public:
    QuvBannerView(const std::string& adUnitID, AdSize size, int x, int y);
    QuvBannerView(const std::string& adUnitID, AdSize size, int bannerPos, int offsetX, int offsetY);

    void LoadAd();
    void LoadFixedBannerAd();
    void LoadCachedBannerAd();
    bool IsBannerAdAvailable();
    void ShowBannerAd();
    void HideAd();
    float GetBannerYPosInPixel();
    void AddTestAreaAtBottom();

private:
    explicit QuvBannerView(std::shared_ptr<IQuvBannerAd> newClient);

    std::shared_ptr<IQuvBannerAd> client;
};

}  // namespace game
