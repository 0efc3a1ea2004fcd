/*
 * Picks an airdrop's prize by filling a list with lots in proportion to each kind's chance and
 * drawing one.
 */
#include "screens/match/airdrop/AirDropPrize.h"

#include "core/Prelude.h"

namespace game {

AirDropPrize AirDropPrize::Draw(const Airdrop::Row& row, bool guided) {
    constexpr int PercentALot = 10;
    if (guided) return {AirDropRewardType::Coin, GuidedCoins};

    const AirDropPrize coins{AirDropRewardType::Coin, row.Coin};
    std::vector<AirDropPrize> lots;
    const auto add = [&](AirDropPrize prize, int percent) {
        // A chance of 45 gives 4 lots and one of 9 gives none. The max stops a negative chance
        // from turning into a huge count.
        lots.insert(lots.end(), std::max(percent / PercentALot, 0), prize);
    };
    add(coins, row.CoinProb);
    add({AirDropRewardType::Electric, row.Electrical}, row.ElectricalProb);
    add({AirDropRewardType::Dynamo, row.Repair}, row.RepairProb);
    return lots.empty() ? coins : lots[Random::Range(0, int(lots.size()))];
}

}  // namespace game
