/*
 * Defines the calls and events that a rewarded video client offers. The front inherits the same
 * event set, which lets it follow a client's events one for one under the same names.
 */
#pragma once

#include <optional>

#include "sdk/ads/common/AdEvent.h"
#include "sdk/ads/records/OmbeVideo.h"

namespace game {

using QuvRewardVideoAdEventNone = AdAction;
using QuvRewardVideoAdEventOneOmbe = std::function<void(const std::optional<OmbeVideo>&)>;
using QuvRewardVideoAdEventOneString = std::function<void(const std::string&)>;
using QuvRewardVideoAdEventIntAndString = AdErrorAction;

// Start, playing, finish and click are raised on the plug-in's thread, the others on the main thread.
struct RewardVideoEvents {
    AdEvent<QuvRewardVideoAdEventIntAndString> OnLoadFailed;
    // The record is optional, so a handler must check it before reading; the type allows a success
    // without details.
    AdEvent<QuvRewardVideoAdEventOneOmbe> OnLoadSuccess;
    AdEvent<QuvRewardVideoAdEventNone> OnRewardedVideoStart;
    AdEvent<QuvRewardVideoAdEventNone> OnRewardedVideoPlaying;
    AdEvent<QuvRewardVideoAdEventNone> OnRewardedVideoClose;
    AdEvent<QuvRewardVideoAdEventNone> OnRewardedVideoFinish;
    AdEvent<QuvRewardVideoAdEventNone> OnRewardedVideoClick;
    // Carries the reward amount as text, not as a number.
    AdEvent<QuvRewardVideoAdEventOneString> OnRewardedVideoRewarded;
    AdEvent<QuvRewardVideoAdEventIntAndString> OnRewardedVideoError;
};

// A platform's client for rewarded videos.
class IQuvRewardAd : public RewardVideoEvents {
public:
    // Lets a client be destroyed through a pointer to this interface.
    virtual ~IQuvRewardAd() = default;

    virtual void LoadRewardVideo(const std::string& id) = 0;
    virtual bool IsRewardVideoAvailable(const std::string& id) = 0;
    virtual void ShowRewardVideo(const std::string& id) = 0;
    virtual void DestroyReward(const std::string& placementID) = 0;
};

}  // namespace game
