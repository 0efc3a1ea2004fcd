/*
 * Chooses the death clip by the miner's Sex: 1 plays the male one, any other value the female one.
 */
#include "battle/characters/DeathCry.h"

#include "core/sound/SoundManager.h"

namespace game {

void PlayDeathCry(const PlayerInfo& miner) {
    constexpr int Male = 1;
    if (miner.Sex == Male) {
        SoundManager::Instance()->PlayMaleDeathClip();
    } else {
        SoundManager::Instance()->PlayFemaleDeathClip();
    }
}

}  // namespace game
