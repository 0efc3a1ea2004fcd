#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace game {

enum class PlayerType { GamePlayer = 0, GameAI = 1 };

// A profile's gems and experience stay within these, and its level too: far enough below the top of int that no
// reward, sum or product the game makes of them can wrap. A record that holds more, or less than 0, is damaged.
inline constexpr int MaxGems = 1'000'000'000;
inline constexpr int MaxExp = 1'000'000'000;
inline constexpr int MaxPlayerLevel = 1'000'000;

// An amount of gems, experience or effect, worked out in 64 bits, held within 0 to `top`: a sum or product beyond
// either end stops there instead of wrapping.
constexpr int Bounded(std::int64_t amount, int top) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, top));
}

// Someone who takes part in a match: the user, whose record is saved, or a robot. The field names are the JSON keys.
struct PlayerInfo {
    int Id = 0;
    std::string NickName;
    int RoleId = 0;  // a row of the Character table
    int Gem = 0;
    game::PlayerType PlayerType = game::PlayerType::GamePlayer;
    int Sex = 0;
    int playerLevel = 0;
    int playerGainedExp = 0;
};

}  // namespace game
