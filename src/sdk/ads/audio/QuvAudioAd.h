#pragma once

#include "sdk/ads/audio/IAudioAd.h"

namespace game {

// The one front for audio ads: logs each call, forwards it to its client and raises the client's events on the main
// thread. A front made directly has no client and only logs.
class QuvAudioAd {
public:
    static QuvAudioAd& GetInstance();
    // One set for the whole run; it may be subscribed to before the front exists.
    static AudioAdEvents& Events();
    // True from an impression until the next close or error.
    static bool isShowing();

    void StartFetch(const std::string& placementId);
    void Show(const std::string& placementId);
    bool IsAvailable(const std::string& placementId);
    void Pause(const std::string& placementId);
    void Resume(const std::string& placementId);
    void SetTritonConfig(const std::string& host, const std::string& stationId, const IAudioAd::ExtraData& extraConfig);

private:
    void Bind(std::unique_ptr<IAudioAd> newClient);

    std::unique_ptr<IAudioAd> client;
};

}  // namespace game
