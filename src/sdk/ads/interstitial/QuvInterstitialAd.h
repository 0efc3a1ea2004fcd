#pragma once

#include "sdk/ads/interstitial/IQuvInterstitialAd.h"

namespace game {

// The front for interstitials: logs each call, forwards it to its client and raises the client's events as its own.
class QuvInterstitialAd : public IQuvInterstitialAd {
public:
    // A new front with a new client each time. A front made directly has no client and only logs.
    static std::unique_ptr<QuvInterstitialAd> GetQuvInterstitialAd();

    void LoadInterstitial(const std::string& placementID) override;
    bool IsInterstitialAvailable(const std::string& placementID) override;
    void ShowInterstitial(const std::string& placementID) override;
    void DestroyInterstitial(const std::string& placementID) override;

private:
    void Bind(std::shared_ptr<IQuvInterstitialAd> newClient);

    std::shared_ptr<IQuvInterstitialAd> client;
};

}  // namespace game
