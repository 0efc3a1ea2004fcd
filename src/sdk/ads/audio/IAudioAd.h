/*
 * Defines the audio ad events and the interface that a platform's client builds on them. Calls
 * name a placement, but the events do not, so a subscriber cannot tell from an event which
 * placement it concerns.
 */
#pragma once

#include <optional>

#include "sdk/ads/common/AdEvent.h"

namespace game {

// Kept apart from the interface so that QuvAudioAd can hold a set without being a client.
struct AudioAdEvents {
    AdEvent<AdAction> OnFetchSuccess;
    AdEvent<AdErrorAction> OnFetchFailed;
    AdEvent<AdAction> OnImpression;
    AdEvent<AdAction> OnClick;
    AdEvent<AdErrorAction> OnError;
    AdEvent<AdAction> OnReward;
    AdEvent<AdAction> OnClose;
};

// A platform's client for audio ads. It raises its events on whichever thread the platform reports on.
class IAudioAd : public AudioAdEvents {
public:
    using ExtraData = std::optional<std::vector<std::pair<std::string, std::string>>>;

    // Virtual because QuvAudioAd destroys its client through a unique_ptr<IAudioAd>.
    virtual ~IAudioAd() = default;

    virtual void StartFetch(const std::string& placementId) = 0;
    virtual void Show(const std::string& placementId) = 0;
    virtual void Pause(const std::string& placementId) = 0;
    virtual void Resume(const std::string& placementId) = 0;
    virtual bool IsAvailable(const std::string& placementId) = 0;
    virtual void SetTritonConfig(const std::string& host, const std::string& stationId, const ExtraData& extraData) = 0;
};

}  // namespace game
