#pragma once

namespace game {

// The animations of the miners' rig, which the user's character and the robots share.
struct MinerAnimations {
    static constexpr const char* IdleName = "idle";
    static constexpr const char* WalkName = "walk";
    static constexpr const char* DigName = "wakuang";
    static constexpr const char* Dig2Name = "wakuang20%";
};

}  // namespace game
