/*
 * Plays, stops, pauses and mutes the game's sounds over a fixed set of audio sources. The named
 * methods pass a constant to PlaySound or StopSound. PlaySound reads the row and either calls Play
 * at once with a stored clip or queues a PendingPlay until the clip has loaded; Play then takes a
 * channel from ChannelFor. Stops therefore have two places to look: the queue of waiting plays and
 * the channels themselves.
 */
#include "core/sound/SoundManager.h"

#include "core/assets/AssetManager.h"
#include "core/saves/SaveDataMgr.h"
#include "core/saves/SettingData.h"
#include "data/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Faults.h"

namespace game {
namespace {

constexpr int EffectChannels = 20;

// The sounds that the game plays, each by its row of the Sound table.
const SoundAsk Click{"2001", "a button makes when tapped"};
const SoundAsk Unlock{"2002", "an unlock makes"};
const SoundAsk OpenBox{"2003", "a box makes as it opens"};
const SoundAsk UpgradeTalent{"2004", "the talent page plays as a talent is learnt"};
const SoundAsk GetGem{"2005", "the player hears as gems are won"};
const SoundAsk MenuMusic{"3001", "the menu plays as its music"};
const SoundAsk BossSetOut{"1001", "the boss makes as it sets out"};
const SoundAsk BossAttackDoor{"1002", "the boss makes as it strikes a door"};
const SoundAsk BossDeath{"1003", "the boss makes as it dies"};
const SoundAsk SoldierAttackDoor{"1004", "a soldier makes as it strikes a door"};
const SoundAsk GunShoot{"1005", "a gun makes as it fires"};
const SoundAsk FemaleDeath{"1006", "a miner of hers makes as she dies"};
const SoundAsk MaleDeath{"1007", "a miner of his makes as he dies"};
const SoundAsk Success{"1008", "the match plays when won"};
const SoundAsk Failure{"1009", "the match plays when lost"};
const SoundAsk HeartBeat{"1010", "the alarm plays, looping, while it is up"};
const SoundAsk RepairDoor{"1011", "a door plays, looping, while it is mended"};
const SoundAsk BossLevelUp{"1012", "the boss makes as it levels up"};
const SoundAsk BuildingLevelUp{"1013", "a tower makes as it levels up"};
const SoundAsk Walk{"1014", "a miner makes, looping, as it walks"};
const SoundAsk CloseDoor{"1015", "a door makes as it shuts"};
const SoundAsk BuildDevices{"1016", "a tower makes as it is built or dropped in"};
const SoundAsk Mining{"1017", "digging makes"};
const SoundAsk SoldiersArriving{"1018", "the warning plays as soldiers come"};

// The id alone decides the channel: 3001 is music, while 2005 and even 3000 are effects. A new
// row's number must respect this border.
bool IsMusic(int id) {
    return id > 3000;
}

}  // namespace

void SoundManager::PlayClickSound() {
    PlaySound(Click);
}
void SoundManager::PlayUnlockSound() {
    PlaySound(Unlock);
}
void SoundManager::PlayOpenBoxSound() {
    PlaySound(OpenBox);
}
void SoundManager::PlayUpgradeTalentSound() {
    PlaySound(UpgradeTalent);
}
void SoundManager::PlayGetGemSound() {
    PlaySound(GetGem);
}
void SoundManager::PlayUIMainBgm() {
    PlaySound(MenuMusic);
}
void SoundManager::PlayBossSetOutClip() {
    PlaySound(BossSetOut);
}
void SoundManager::PlayBossAttackDoorClip() {
    PlaySound(BossAttackDoor);
}
void SoundManager::PlayBossDeathClip() {
    PlaySound(BossDeath);
}
void SoundManager::PlaySoliderAttackDoorClip() {
    PlaySound(SoldierAttackDoor);
}
void SoundManager::PlayGunShootClip() {
    PlaySound(GunShoot);
}
void SoundManager::PlayFemaleDeathClip() {
    PlaySound(FemaleDeath);
}
void SoundManager::PlayMaleDeathClip() {
    PlaySound(MaleDeath);
}
void SoundManager::PlaySuccessClip() {
    PlaySound(Success);
}
void SoundManager::PlayFailureClip() {
    PlaySound(Failure);
}
void SoundManager::PlayHeartBeatClip() {
    PlaySound(HeartBeat);
}
void SoundManager::StopHeartBeatClip() {
    StopSound(HeartBeat);
}
void SoundManager::PlayRepairDoorClip() {
    PlaySound(RepairDoor);
}
void SoundManager::StopRepairDoorClip() {
    StopSound(RepairDoor);
}
void SoundManager::PlayBossLevelUpClip() {
    PlaySound(BossLevelUp);
}
void SoundManager::PlayBuildingLevelUpClip() {
    PlaySound(BuildingLevelUp);
}
// The key names the walker, so that StopWalkClip with the same key ends this walker's loop and
// leaves the others running.
void SoundManager::PlayWalkClip(const std::string& key) {
    PlaySound(Walk, key);
}
void SoundManager::StopWalkClip(const std::string& key) {
    StopSound(Walk, key);
}
void SoundManager::PlayCloseDoorSound() {
    PlaySound(CloseDoor);
}
void SoundManager::PlayBuildDevicesSound() {
    PlaySound(BuildDevices);
}
void SoundManager::PlayMiningSound() {
    PlaySound(Mining);
}
void SoundManager::PlayZombieSoliderArrivingSound() {
    PlaySound(SoldiersArriving);
}

// Marks the channel only if it was really playing, so that Resume wakes just what a pause has
// silenced. A second Pause finds nothing playing and leaves the mark in place.
void SoundManager::SoundInfo::Pause() {
    if (!source->IsPlaying()) return;
    source->Pause();
    IsPause = true;
}

// Clears the mark as it reads it, so a second Resume does nothing.
void SoundManager::SoundInfo::Resume() {
    if (std::exchange(IsPause, false)) source->Resume();
}

// Dropping the mark keeps a later Resume from bringing back a sound that was stopped.
void SoundManager::SoundInfo::Stop() {
    source->Stop();
    IsPause = false;
}

// Runs only for the copy that becomes the instance. The music source sits on this object itself;
// the effect sources sit on child objects named "1" to "20", each with its own volume, loop flag
// and clip.
void SoundManager::SetUp() {
    _bgSoundInfo.source = Object().Add<AudioSource>();
    for (int number = 1; number <= EffectChannels; ++number) {
        _soundInfos.push_back({Scene::Create(std::to_string(number), Object()).Add<AudioSource>()});
    }
    // Comes last because SetMute walks over the channels made above.
    SetMute(SaveDataMgr::Instance().LoadData<SettingData>()->mute);
}

// The row is read at each play, so volume and loop come from the table even when the clip is
// already stored. The row and file check is made only while no clip is stored for the id, which
// spares later plays the look at the disk.
void SoundManager::PlaySound(const engine::Asked<SoundAsk>& sound, const std::string& key) {
    const int id = SoundAsk::IdOf(sound);
    if (!_audioClipDic.contains(id)) {
        // Content edited past the build: told once a stretch of play, and the game plays on without the sound.
        if (const auto absent = SoundAsk::Absent(sound.Name())) {
            const engine::ContentFault fault(sound.GetAsk().Holder(sound.In(), sound.Name()),
                                             fmt::format("{}, which {}", *absent, sound.GetAsk().purpose));
            return engine::Faults::Report("a sound", fault);
        }
    }
    const auto* row = DataManager::Instance().GetSoundById(id);
    if (!row) return;
    const float volume = row->Volume;
    // Only a Loop of exactly 1 repeats the sound; any other number plays it once.
    const bool loop = row->Loop == 1;
    if (_audioClipDic.contains(id)) return Play(id, key, _audioClipDic[id], volume, loop);

    // The entry is the owner of the load callback, so erasing it from the list is what cancels the
    // play. A std::list is needed here: the callback keeps this iterator, which must stay valid
    // while other entries come and go.
    const auto pending = pendingPlays.emplace(pendingPlays.end());
    pending->id = id;
    pending->key = key;
    AssetManager::LoadAsset<AudioClip>(SoundAsk::ClipKey(row->Path),
                                       {*pending, [=, this, self = Handle(this)](Asset<AudioClip> clip) {
                                            // Tested before any member is touched, as the manager
                                            // may be gone by the time the clip arrives.
                                            if (!self) return;
                                            pendingPlays.erase(pending);
                                            // Two plays of one id may both be loading; emplace
                                            // keeps the clip that arrived first, and each play
                                            // still uses the clip it was handed.
                                            _audioClipDic.emplace(id, clip);
                                            Play(id, key, clip, volume, loop);
                                        }});
}

SoundManager::SoundInfo& SoundManager::ChannelFor(int id) {
    if (IsMusic(id)) return _bgSoundInfo;
    const auto idle =
        std::ranges::find_if(_soundInfos, [](const SoundInfo& info) { return !info.source->IsPlaying(); });
    // With all twenty effect channels busy the first one is taken over, so a new effect is given a
    // channel in every case.
    return idle != _soundInfos.end() ? *idle : _soundInfos.front();
}

void SoundManager::Play(int id, const std::string& key, const Asset<AudioClip>& clip, float volume, bool loop) {
    // Leaves before a channel is chosen, so an empty clip disturbs nothing that is playing.
    if (!clip) return;
    SoundInfo& channel = ChannelFor(id);
    channel.Id = id;
    channel.Key = key;
    channel.source->clip = clip;
    channel.source->SetLoop(loop);
    channel.source->SetVolume(volume);
    if (!channel.source->IsPlaying()) channel.source->Play();
}

// Id and key must both match: after walks with keys "a" and "b", a stop for "a" leaves "b" alone,
// and a stop without a key ends only plays started without one. Music ids are turned away here;
// StopBGM ends those.
void SoundManager::StopSound(const engine::Asked<SoundAsk>& sound, const std::string& key) {
    const int id = SoundAsk::IdOf(sound);
    if (IsMusic(id)) return;
    // Without this a sound stopped during its load would start once the clip came in, with nobody
    // left to stop it if it loops.
    pendingPlays.remove_if([&](const PendingPlay& play) { return play.id == id && play.key == key; });
    for (const SoundInfo& info : _soundInfos) {
        if (info.Id == id && info.Key == key && info.source->IsPlaying()) info.source->Stop();
    }
}

void SoundManager::StopBGM() {
    // Waiting music goes too, or it would start after the stop; waiting effects stay queued.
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
    // Cancels music and effects that are still loading, so none of them starts after this call.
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

// Reaches the sources whether they play or not, so a sound started later on a muted channel is
// silent as well. The setting is not saved here.
void SoundManager::SetMute(bool isMute) {
    _bgSoundInfo.source->SetMuted(isMute);
    for (const SoundInfo& info : _soundInfos) info.source->SetMuted(isMute);
}

// The music channel adds 0 or 1 to the count of effect channels. Plays still waiting for their
// clip are not counted.
int SoundManager::PlayingCount(int id) const {
    const auto plays = [id](const SoundInfo& info) { return info.Id == id && info.source->IsPlaying(); };
    return plays(_bgSoundInfo) + std::ranges::count_if(_soundInfos, plays);
}

}  // namespace game
