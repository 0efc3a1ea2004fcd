#pragma once

#include "sdk/ads/reward/IQuvRewardAd.h"

namespace game::iOS {

// The iOS client for rewarded videos. This build has no native ad library, so its operations do nothing; the
// library's callbacks raise the events of the client registered last, on the calling thread.
class RewardVideoAd : public IQuvRewardAd, public std::enable_shared_from_this<RewardVideoAd> {
public:
    using QuvOnLoadFailed = void (*)(int n, const char* s);
    using QuvOnLoadSuccess = void (*)(const char* s);
    using QuvOnRewardedVideoStart = void (*)();
    using QuvOnRewardedVideoPlaying = void (*)();
    using QuvOnRewardedVideoClose = void (*)();
    using QuvOnRewardedVideoFinish = void (*)();
    using QuvOnRewardedVideoClick = void (*)();
    using QuvOnRewardedVideoRewarded = void (*)(const char* virtualAmount);
    using QuvOnRewardedVideoError = void (*)(int n, const char* s);

    static std::shared_ptr<RewardVideoAd> GetRewardVideo();
    static intptr_t rewardVideoAdPtr();
    static std::shared_ptr<RewardVideoAd> IntPtrToRewardVideo(intptr_t ptr);
    void CreateRewardVideoAdPtr();
    // Both release the class-wide handle if it is this client's.
    void DestroyRewardVideoAd();
    void Dispose() { DestroyRewardVideoAd(); }

    void LoadRewardVideo(const std::string&) override {}
    bool IsRewardVideoAvailable(const std::string&) override { return false; }
    void ShowRewardVideo(const std::string&) override {}
    void DestroyReward(const std::string&) override {}
    static void SetRewardVideoCallBack(const std::string&) {}

    static void OnLoadFailedCallBack(int n, const char* s);
    static void OnLoadSuccessCallBack(const char* s);
    static void OnRewardedVideoStartCallBack();
    static void OnRewardedVideoPlayingCallBack();
    static void OnRewardedVideoCloseCallBack();
    static void OnRewardedVideoFinishCallBack();
    static void OnRewardedVideoClickCallBack();
    static void OnRewardedVideoRewardedCallBack(const char* virtualAmount);
    static void OnRewardedVideoErrorCallBack(int n, const char* s);
};

}  // namespace game::iOS
