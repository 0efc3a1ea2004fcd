#include "core/sound/SoundManager.h"

#include "core/assets/AssetManager.h"
#include "core/saves/SaveDataMgr.h"
#include "core/saves/SettingData.h"
#include "data/DataManager.h"
#include "engine/audio/AudioSource.h"

namespace game {
namespace {

constexpr int EffectChannels = 20;

bool IsMusic(int id) {
    return id > 3000;
}

}  // namespace

void SoundManager::SoundInfo::Pause() {
    if (!source->IsPlaying()) return;
    source->Pause();
    IsPause = true;
}

void SoundManager::SoundInfo::Resume() {
    if (std::exchange(IsPause, false)) source->Resume();
}

void SoundManager::SoundInfo::Stop() {
    source->Stop();
    IsPause = false;
}

void SoundManager::SetUp() {
    _bgSoundInfo.source = Object().Add<AudioSource>();
    for (int number = 1; number <= EffectChannels; ++number) {
        _soundInfos.push_back({Scene::Create(std::to_string(number), Object()).Add<AudioSource>()});
    }
    SetMute(SaveDataMgr::Instance().LoadData<SettingData>()->mute);
}

void SoundManager::PlaySound(int id, const std::string& key) {
    const auto* row = DataManager::Instance().GetSoundById(id);
    if (!row) return;
    const float volume = row->Volume;
    const bool loop = row->Loop == 1;
    if (_audioClipDic.contains(id)) return Play(id, key, _audioClipDic[id], volume, loop);

    const auto pending = pendingPlays.emplace(pendingPlays.end());
    pending->id = id;
    pending->key = key;
    AssetManager::LoadAsset<AudioClip>("Assets/Asset/GameComn/Audio/" + row->Path + ".ogg",
                                       {*pending, [=, this, self = Handle(this)](Asset<AudioClip> clip) {
                                            if (!self) return;
                                            pendingPlays.erase(pending);
                                            _audioClipDic.emplace(id, clip);
                                            Play(id, key, clip, volume, loop);
                                        }});
}

SoundManager::SoundInfo& SoundManager::ChannelFor(int id) {
    if (IsMusic(id)) return _bgSoundInfo;
    const auto idle =
        std::ranges::find_if(_soundInfos, [](const SoundInfo& info) { return !info.source->IsPlaying(); });
    return idle != _soundInfos.end() ? *idle : _soundInfos.front();
}

void SoundManager::Play(int id, const std::string& key, const Asset<AudioClip>& clip, float volume, bool loop) {
    if (!clip) return;
    SoundInfo& channel = ChannelFor(id);
    channel.Id = id;
    channel.Key = key;
    channel.source->clip = clip;
    channel.source->SetLoop(loop);
    channel.source->SetVolume(volume);
    if (!channel.source->IsPlaying()) channel.source->Play();
}

void SoundManager::StopSound(int id, const std::string& key) {
    if (IsMusic(id)) return;
    pendingPlays.remove_if([&](const PendingPlay& play) { return play.id == id && play.key == key; });
    for (const SoundInfo& info : _soundInfos) {
        if (info.Id == id && info.Key == key && info.source->IsPlaying()) info.source->Stop();
    }
}

void SoundManager::StopBGM() {
    pendingPlays.remove_if([](const PendingPlay& play) { return IsMusic(play.id); });
    _bgSoundInfo.source->Stop();
}

void SoundManager::PauseBGM() {
    _bgSoundInfo.Pause();
}

void SoundManager::ResumeBGM() {
    _bgSoundInfo.Resume();
}

void SoundManager::StopAllSound() {
    pendingPlays.clear();
    _bgSoundInfo.Stop();
    for (SoundInfo& info : _soundInfos) {
        if (info.source->IsPlaying()) info.Stop();
    }
}

void SoundManager::PauseAllSound() {
    PauseBGM();
    for (SoundInfo& info : _soundInfos) info.Pause();
}

void SoundManager::ResumeAllSound() {
    ResumeBGM();
    for (SoundInfo& info : _soundInfos) info.Resume();
}

void SoundManager::SetMute(bool isMute) {
    _bgSoundInfo.source->SetMuted(isMute);
    for (const SoundInfo& info : _soundInfos) info.source->SetMuted(isMute);
}

int SoundManager::PlayingCount(int id) const {
    const auto plays = [id](const SoundInfo& info) { return info.Id == id && info.source->IsPlaying(); };
    return plays(_bgSoundInfo) + std::ranges::count_if(_soundInfos, plays);
}

}  // namespace game
