#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip at a time, on real time. Whether it is playing follows from the clock and the clip's length alone,
// so a run without loudspeakers behaves as one with them.
class AudioSource : public Component {
public:
    // What the next Play starts.
    Asset<AudioClip> clip;

    // From the start.
    void Play();
    void Stop();
    void Pause();
    // Only after a pause.
    void Resume();
    // False while it is paused.
    bool IsPlaying() const;

    // These three also change what is playing.
    void SetLoop(bool on);
    void SetVolume(float share);
    void SetMuted(bool on);
    bool IsMuted() const { return muted; }

private:
    void OnCreate() override { channel = AudioDevice::Current().TakeChannel(); }
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

    bool IsHeard() const { return channel != AudioDevice::NoChannel; }
    void ApplyVolume() const;

    int channel = AudioDevice::NoChannel;
    Asset<AudioClip> playing;
    double startedAt = 0;
    std::optional<double> pausedAt;
    float volume = 1;
    bool loop = false;
    bool muted = false;
};

}  // namespace engine
