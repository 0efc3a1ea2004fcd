#pragma once

#include <string>

namespace game {

enum class PlayerType { GamePlayer = 0, GameAI = 1 };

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
