#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include "engine/base/Time.h"

namespace engine {

void AudioSource::Play() {
    Stop();
    playing = clip;
    startedAt = Time::RealSinceStart();
    if (!playing || !IsHeard()) return;
    ApplyVolume();
    Mix_PlayChannel(channel, playing->samples.get(), loop ? -1 : 0);
}

void AudioSource::Stop() {
    playing = nullptr;
    pausedAt.reset();
    if (IsHeard()) Mix_HaltChannel(channel);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    pausedAt = Time::RealSinceStart();
    if (IsHeard()) Mix_Pause(channel);
}

void AudioSource::Resume() {
    if (!pausedAt) return;
    startedAt += Time::RealSinceStart() - *pausedAt;
    pausedAt.reset();
    if (IsHeard()) Mix_Resume(channel);
}

bool AudioSource::IsPlaying() const {
    return playing && !pausedAt && (loop || Time::RealSinceStart() - startedAt < playing->seconds);
}

void AudioSource::SetLoop(bool on) {
    if (on == loop) return;
    if (!IsPlaying() && !pausedAt) playing = nullptr;  // What has ended stays ended.
    loop = on;
    if (!playing) return;
    // The round that is under way becomes the first, and without a loop the last.
    const double now = pausedAt.value_or(Time::RealSinceStart());
    const double played = std::fmod(now - startedAt, playing->seconds);
    startedAt = now - played;
    // The mixer can cut a repeating sound short, but not make one repeat that has begun: that one falls silent.
    if (IsHeard()) Mix_ExpireChannel(channel, loop ? -1 : 1 + static_cast<int>((playing->seconds - played) * 1000));
}

void AudioSource::SetVolume(float share) {
    volume = Clamp01(share);
    ApplyVolume();
}

void AudioSource::SetMuted(bool on) {
    muted = on;
    ApplyVolume();
}

void AudioSource::ApplyVolume() const {
    if (IsHeard()) Mix_Volume(channel, muted ? 0 : std::lround(volume * MIX_MAX_VOLUME));
}

void AudioSource::OnDestroy() {
    Stop();
    AudioDevice::Current().ReturnChannel(std::exchange(channel, AudioDevice::NoChannel));
}

}  // namespace engine
