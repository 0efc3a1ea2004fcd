#pragma once

#include "data/profile/PlayerInfo.h"

namespace game {

// The cry of a killed miner, in a man's or a woman's voice.
void PlayDeathCry(const PlayerInfo& miner);

}  // namespace game
