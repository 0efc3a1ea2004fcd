/*
 * Finds a miner's character row by id, and for an unknown id reports a content fault and falls
 * back to character 1.
 */
#include "battle/characters/MinerRole.h"

#include "engine/base/Faults.h"

namespace game {

const Character::Row& MinerRole(int roleId) {
    constexpr int FirstCharacter = 1;
    const DataManager& data = DataManager::Instance();
    if (const Character::Row* row = data.GetCharacterById(roleId)) return *row;
    Faults::Report("MinerRole", ContentFault("tables/Character.csv",
                                             fmt::format("there is no character {}; the miner plays character {}",
                                                         roleId, FirstCharacter)));
    // Relies on the table having a row for character 1.
    return *data.GetCharacterById(FirstCharacter);
}

}  // namespace game
