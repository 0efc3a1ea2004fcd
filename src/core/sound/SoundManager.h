#pragma once

#include <array>
#include <list>
#include <map>

#include "core/singletons/SingletonNotDestoryYorn.h"
#include "core/sound/SoundAsk.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// Plays the rows of the Sound table on one music channel and twenty effect channels. A key tells apart several
// sources of one sound. A clip is loaded at its first use; a stop meanwhile cancels that play.
class SoundManager : public SingletonNotDestoryYorn<SoundManager> {
public:
    void PlayClickSound();
    void PlayUnlockSound();
    void PlayOpenBoxSound();
    void PlayUpgradeTalentSound();
    void PlayGetGemSound();
    void PlayUIMainBgm();
    void PlayBossSetOutClip();
    void PlayBossAttackDoorClip();
    void PlayBossDeathClip();
    void PlaySoliderAttackDoorClip();
    void PlayGunShootClip();
    void PlayFemaleDeathClip();
    void PlayMaleDeathClip();
    void PlaySuccessClip();
    void PlayFailureClip();
    void PlayHeartBeatClip();
    void StopHeartBeatClip();
    void PlayRepairDoorClip();
    void StopRepairDoorClip();
    void PlayBossLevelUpClip();
    void PlayBuildingLevelUpClip();
    void PlayWalkClip(const std::string& key);
    void StopWalkClip(const std::string& key);
    void PlayCloseDoorSound();
    void PlayBuildDevicesSound();
    void PlayMiningSound();
    void PlayZombieSoliderArrivingSound();

    // The sound's row in the Sound table; none where the table lacks it, which the build does not let by.
    void PlaySound(const engine::Asked<SoundAsk>& sound, const std::string& key = "");
    // Effects only.
    void StopSound(const engine::Asked<SoundAsk>& sound, const std::string& key = "");

    void StopBGM();
    void PauseBGM();
    void ResumeBGM();
    // Paused effects stay paused.
    void StopAllSound();
    void PauseAllSound();
    void ResumeAllSound();
    void SetMute(bool isMute);

    // How many channels play that sound now; a paused one does not.
    int PlayingCount(int id) const;

private:
    // One channel.
    struct SoundInfo {
        Handle<AudioSource> source;
        int Id = 0;
        std::string Key;
        bool IsPause = false;

        void Pause();
        void Resume();
        void Stop();
    };

    // A play that waits for its clip, and owns the load.
    struct PendingPlay : Tracked {
        int id = 0;
        std::string key;
    };

    void SetUp() override;
    void Play(int id, const std::string& key, const Asset<AudioClip>& clip, float volume, bool loop);
    SoundInfo& ChannelFor(int id);

    std::map<int, Asset<AudioClip>> _audioClipDic;
    SoundInfo _bgSoundInfo;
    std::vector<SoundInfo> _soundInfos;
    std::list<PendingPlay> pendingPlays;
};

}  // namespace game
