#pragma once

#include "engine/bridge/BridgeObject.h"
#include "sdk/ads/audio/IAudioAd.h"

namespace game::Android {

// The Android client for audio ads. A fetch or a show reports to the subscribers that there were when it began.
class AndroidAudioAd : public IAudioAd {
public:
    AndroidAudioAd();

    void StartFetch(const std::string& placementId) override;
    void Show(const std::string& placementId) override;
    void Pause(const std::string& placementId) override;
    void Resume(const std::string& placementId) override;
    bool IsAvailable(const std::string& placementId) override;
    void SetTritonConfig(const std::string& host, const std::string& stationId, const ExtraData& extraData) override;

private:
    engine::BridgeRef java_obj;
};

}  // namespace game::Android
