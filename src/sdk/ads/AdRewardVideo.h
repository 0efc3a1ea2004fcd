#pragma once

#include "core/singletons/Singleton.h"
#include "sdk/ads/AdConstant.h"
#include "sdk/ads/IQuvAd.h"

namespace engine {
class Button;
}

namespace game {

class QuvRewardVideoAd;

// The game's one ad: a video that the user may watch for a reward. It is loaded when the ad SDK is up and again
// after every close. `scene` is one of AdConstant::AdScene.
class AdRewardVideo : public Singleton<AdRewardVideo>, public IQuvAd {
public:
    AdRewardVideo();
    ~AdRewardVideo() override;

    std::string InitPlacementId() override { return _placementId; }
    void LoadAd() override;
    bool IsAdAvailable() override;

    // Without a video it only shows a toast. Otherwise `onShowAd` runs now, and `onAdCompleted` exactly once after
    // it, with whether the reward was earned: a screen may pause in the one and resume in the other.
    void ClickAdBtn(const std::string& scene, Callback<> onShowAd, Callback<bool> onAdCompleted);
    // The same, with the button disabled during the call.
    void ClickAdBtn(Handle<Button> adBtn, const std::string& scene, Callback<> onShowAd, Callback<bool> onAdCompleted);
    // Completes after the video's close, or at once with false when there is none.
    void ShowAd(const std::string& scene, Callback<bool> onAdCompleted);

    void LogRewardBtnShow(const std::string& scene);
    void LogRewardBtnClick(const std::string& scene);
    void LogRewardAdShow(const std::string& scene);
    void LogRewardAdComplete(const std::string& scene);

private:
    // One call of ShowAd. The front's events reach it through its three handlers.
    struct Show {
        explicit Show(AdRewardVideo& manager) : manager(manager) {}

        void _onStart();  // on the plug-in's thread
        void _onRewarded();
        void _onClose();

        AdRewardVideo& manager;
        std::string scene;
        Callback<bool> onAdCompleted;
        std::atomic<bool> isRewarded = false;
        bool closed = false;
    };

    void OnStart();  // on the plug-in's thread
    void OnRewarded(const std::string& reward);
    void OnClose();
    std::shared_ptr<Show> CurrentShow();
    void LogEvent(const char* name, const std::string& scene, bool withReadiness);

    const std::string _placementId;
    std::unique_ptr<QuvRewardVideoAd> _rewardVideoAd;
    std::mutex showMutex;
    std::shared_ptr<Show> show;
};

}  // namespace game
