/*
 * Holds the settings of one banner and the entry points for its reports. Placement, size and
 * position are const, so a different layout takes a new view. The listener copies them through the
 * getters when it is built, and later calls the onAd methods, which raise the inherited events.
 */
#pragma once

#include "engine/bridge/BridgeObject.h"
#include "sdk/ads/banner/IQuvBannerAd.h"

namespace game::Android {

class QuvMobSDKYornPlugin;

// The Android client for one banner. It never makes the entry client, and does nothing until the SDK has.
class BannerView : public IQuvBannerAd, public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::string adUnitID, AdSize size, int x, int y);
    // Passing NONE (-1) as bannerPos leaves LoadFixedBannerAd without effect.
    BannerView(std::string adUnitID, AdSize size, int bannerPos, int offsetX, int offsetY);

    void LoadAd() override;
    void LoadFixedBannerAd() override;
    void LoadCachedBannerAd() override;
    bool IsBannerAdAvailable() override;
    void ShowBannerAd() override;
    void HideAd() override;
    // Fixed at 0; the plug-in is not asked.
    float GetBannerYPosInPixel() override { return 0; }
    void AddTestAreaAtBottom() override {}

    const std::string& getBannerID() const { return adID; }
    int getPoX() const { return x; }
    int getPoY() const { return y; }
    int getBannerPos() const { return bannerPos; }
    int getOffsetX() const { return offsetX; }
    int getOffsetY() const { return offsetY; }
    int getSizeWidth() const { return size.Width(); }
    int getSizeHeight() const { return size.Height(); }

    // Called by the listener.
    void onAdLoaded(const std::optional<OmbeBanner>& banner) { OnAdLoaded.Raise(banner); }
    void onAdError(int code, const std::string& message) { OnAdError.Raise(code, message); }
    void onAdImpression() { OnAdImpression.Raise(); }
    void onAdClick() { OnAdClick.Raise(); }

private:
    void CallWithListener(void (QuvMobSDKYornPlugin::*call)(const engine::BridgeRef&));

    const std::string adID;
    const AdSize size;
    // Each constructor sets only its own part and leaves the rest at these defaults: a banner made
    // with x 10 and y 20 has offsets of 0 and bannerPos -1.
    const int x = 0;
    const int y = 0;
    const int offsetX = 0;
    const int offsetY = 0;
    const int bannerPos = QuvBannerPosition::NONE;
};

}  // namespace game::Android
