/*
 * Defines the idle, walk and dig animations of the miners and lists the rigs that they can be
 * asked of.
 */
#include "battle/characters/MinerAnimations.h"

#include <set>

#include "data/queries/Lookup.h"
#include "data/tables/Tables.h"

namespace game {
namespace {

const AskValues Miners{"the ResSpine of each row of Character.csv", MinerRigs};

}  // namespace

std::vector<Ask::Fill> MinerRigs() {
    // Characters can share a rig; the set drops the repeats and puts the names in order.
    std::set<std::string> rigs;
    for (const Character::Row* row : RowsOf<Character>()) rigs.insert(row->ResSpine);
    return FillsOf(rigs);
}

const AnimationAsk MinerAnimations::IdleName{"idle", "{0}", "a miner plays while it stands", Miners};
const AnimationAsk MinerAnimations::WalkName{"walk", "{0}", "a miner plays while it walks", Miners};
const AnimationAsk MinerAnimations::DigName{"wakuang", "{0}", "a miner plays while it digs", Miners};

}  // namespace game
