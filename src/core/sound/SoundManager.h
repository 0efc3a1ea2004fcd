#pragma once

#include <array>
#include <list>
#include <map>

#include "core/singletons/SingletonNotDestoryYorn.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// Plays the rows of the Sound table on one music channel and twenty effect channels. A key tells apart several
// sources of one sound. A clip is loaded at its first use; a stop meanwhile cancels that play.
class SoundManager : public SingletonNotDestoryYorn<SoundManager> {
public:
    void PlayClickSound() { PlaySound(2001); }
    void PlayUnlockSound() { PlaySound(2002); }
    void PlayOpenBoxSound() { PlaySound(2003); }
    void PlayUpgradeTalentSound() { PlaySound(2004); }
    void PlayGetGemSound() { PlaySound(2005); }
    void PlayUIMainBgm() { PlaySound(3001); }
    void PlayBossSetOutClip() { PlaySound(1001); }
    void PlayBossAttackDoorClip() { PlaySound(1002); }
    void PlayBossDeathClip() { PlaySound(1003); }
    void PlaySoliderAttackDoorClip() { PlaySound(1004); }
    void PlayGunShootClip() { PlaySound(1005); }
    void PlayFemaleDeathClip() { PlaySound(1006); }
    void PlayMaleDeathClip() { PlaySound(1007); }
    void PlaySuccessClip() { PlaySound(1008); }
    void PlayFailureClip() { PlaySound(1009); }
    void PlayHeartBeatClip() { PlaySound(HeartBeat); }
    void StopHeartBeatClip() { StopSound(HeartBeat); }
    void PlayRepairDoorClip() { PlaySound(RepairDoor); }
    void StopRepairDoorClip() { StopSound(RepairDoor); }
    void PlayBossLevelUpClip() { PlaySound(1012); }
    void PlayBuildingLevelUpClip() { PlaySound(1013); }
    void PlayWalkClip(const std::string& key) { PlaySound(Walk, key); }
    void StopWalkClip(const std::string& key) { StopSound(Walk, key); }
    void PlayCloseDoorSound() { PlaySound(1015); }
    void PlayBuildDevicesSound() { PlaySound(1016); }
    void PlayMiningSound() { PlaySound(1017); }
    void PlayZombieSoliderArrivingSound() { PlaySound(1018); }

    // The Ids of the Sound table's rows that the functions above play, each of which the table must have.
    static constexpr std::array PlayedIds = {2001, 2002, 2003, 2004, 2005, 3001, 1001, 1002, 1003, 1004, 1005, 1006,
                                             1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018};

    void PlaySound(int id, const std::string& key = "");
    // Effects only.
    void StopSound(int id, const std::string& key = "");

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
    static constexpr int HeartBeat = 1010;
    static constexpr int RepairDoor = 1011;
    static constexpr int Walk = 1014;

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
