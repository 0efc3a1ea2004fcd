#pragma once

#include "data/tables/Tables.h"

namespace game {

enum class AirDropRewardType { Coin, Electric, Dynamo };

// What a supply balloon brings.
struct AirDropPrize {
    static constexpr int GuidedCoins = 500;

    // Each full ten percent of a kind's chance is one lot. A row without lots gives its coins, and during the novice
    // guide the prize is always GuidedCoins.
    static AirDropPrize Draw(const Airdrop::Row& row, bool guided);

    AirDropRewardType type;
    int amount;
};

}  // namespace game
