#pragma once

#include "sdk/ads/audio/IAudioAd.h"

namespace game {

// A client for trying audio ads without a plug-in: it answers at once and plays nothing.
class StandaloneAudioAd : public IAudioAd {
public:
    void StartFetch(const std::string&) override { OnFetchSuccess.Raise(); }
    void Show(const std::string&) override { OnImpression.Raise(); }
    void Pause(const std::string&) override {}
    void Resume(const std::string&) override {}
    bool IsAvailable(const std::string&) override { return true; }
    void SetTritonConfig(const std::string&, const std::string&, const ExtraData&) override {}
};

}  // namespace game
