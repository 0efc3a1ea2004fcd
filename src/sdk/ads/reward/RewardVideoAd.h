#pragma once

#include "engine/bridge/BridgeObject.h"
#include "sdk/ads/reward/IQuvRewardAd.h"

namespace game::Android {

// The Android client for rewarded videos, over the plug-in's handler object. Without one it does nothing.
class RewardVideoAd : public IQuvRewardAd, public std::enable_shared_from_this<RewardVideoAd> {
public:
    static std::shared_ptr<RewardVideoAd> GetRewardVideo();
    void SetMRewaedVideoAD(engine::BridgeRef obj) { mRewardAd = std::move(obj); }

    void LoadRewardVideo(const std::string& id) override;
    bool IsRewardVideoAvailable(const std::string& id) override;
    void ShowRewardVideo(const std::string& id) override;
    void DestroyReward(const std::string&) override {}

    // Called by the listener.
    void onLoadSuccess(const std::optional<OmbeVideo>& video) { OnLoadSuccess.Raise(video); }
    void onLoadFailed(int code, const std::string& message) { OnLoadFailed.Raise(code, message); }
    void onRewardedVideoStart() { OnRewardedVideoStart.Raise(); }
    void onRewardedVideoPlaying() { OnRewardedVideoPlaying.Raise(); }
    void onRewardedVideoClose() { OnRewardedVideoClose.Raise(); }
    void onRewardedVideoFinish() { OnRewardedVideoFinish.Raise(); }
    void onRewardedVideoClick() { OnRewardedVideoClick.Raise(); }
    void onRewardedVideoRewarded(const std::string& virualAmount) { OnRewardedVideoRewarded.Raise(virualAmount); }
    void onRewardedVideoError(int code, const std::string& message) { OnRewardedVideoError.Raise(code, message); }

private:
    // The handler, after the plug-in was told to report the next call to this client.
    const engine::BridgeRef& Handler();

    engine::BridgeRef mRewardAd;
};

}  // namespace game::Android
