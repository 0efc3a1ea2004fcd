#pragma once

#include "engine/animation/RigAsks.h"

namespace game {

// The animations of the miners' rigs, which the user's character and the robots share. Each is asked of the rig of
// a character, its ResSpine.
struct MinerAnimations {
    static const engine::AnimationAsk IdleName, WalkName, DigName;
};

// The values of the asks of the miners' rigs: each ResSpine of Character.csv, once.
std::vector<engine::Ask::Fill> MinerRigs();

}  // namespace game
