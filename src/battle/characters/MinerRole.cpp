#include "battle/characters/MinerRole.h"

namespace game {

const Character::Row& MinerRole(int roleId) {
    constexpr int FirstCharacter = 1;
    const DataManager& data = DataManager::Instance();
    if (const Character::Row* row = data.GetCharacterById(roleId)) return *row;
    Log::Error(fmt::format("There is no character {}; the miner plays character {}", roleId, FirstCharacter));
    return *data.GetCharacterById(FirstCharacter);
}

}  // namespace game
