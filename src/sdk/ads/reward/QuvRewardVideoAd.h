#pragma once

#include "sdk/ads/reward/IQuvRewardAd.h"

namespace game {

// The front for rewarded videos: logs each call, forwards it to its client and raises the client's events as its own.
class QuvRewardVideoAd : public RewardVideoEvents {
public:
    // A new front with a new client each time.
    static std::unique_ptr<QuvRewardVideoAd> GetQuvRewardVideoAd();

    void LoadRewardVideo(const std::string& placementID);
    bool IsRewardVideoAvailable(const std::string& placementID);
    void ShowRewardVideo(const std::string& placementID);

private:
    void Bind(std::shared_ptr<IQuvRewardAd> newClient);

    std::shared_ptr<IQuvRewardAd> client;
};

}  // namespace game
