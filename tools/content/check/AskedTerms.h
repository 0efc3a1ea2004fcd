#pragma once

#include <array>
#include <string_view>

namespace game::check {

// A term that the game fills with values, and how many it fills in. The texts of towers, whose values depend on
// their rows, are asked for through the game's own queries instead.
struct AskedTerm {
    std::string_view term;
    int values;
};

inline constexpr std::array<AskedTerm, 14> AskedTerms{{
    {"Device/Common/Level_N", 1},
    {"Game/boss_upgrade_hint", 1},
    {"LevelUpgrade/level_hint", 1},
    {"Store/free_count", 1},
    {"Menu/unlock_condition", 1},
    {"Game/game_result", 3},
    {"Device/Common/can_build", 1},
    {"Game/device_limit", 2},
    {"Talent/gun_harm", 1},
    {"Talent/door_blood", 1},
    {"Talent/door_harm", 1},
    {"Talent/door_repair", 1},
    {"Talent/mining_income", 1},
    {"Device/101/Descs", 1},
}};

}  // namespace game::check
