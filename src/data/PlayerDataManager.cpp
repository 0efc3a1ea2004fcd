/*
 * Keeps the two totals and tells the rest of the game about them. Adding and taking go through
 * SetCoins and SetElectric, which store the total before posting it. A coin change then refreshes
 * the build markers, while an electricity change does not. The resets write the fields directly,
 * so they raise no event.
 */
#include "data/PlayerDataManager.h"

#include <algorithm>

#include "battle/map/MapManager.h"
#include "battle/match/Brennock.h"
#include "core/events/EventManager.h"
#include "data/PurseSum.h"
#include "towers/BaseTower.h"
#include "towers/TowerManager.h"

namespace game {
namespace {

void Call(const PlayerDataManager::Action& action) {
    if (action) action();
}

}  // namespace

void PlayerDataManager::AddCoins(int num) {
    SetCoins(PurseSum(m_coins, num));
}

void PlayerDataManager::AddElectric(int num) {
    SetElectric(PurseSum(m_electric, num));
}

void PlayerDataManager::DecreaseCoins(int num) {
    SetCoins(std::max(0, m_coins - num));
}

void PlayerDataManager::DecreaseElectric(int num) {
    SetElectric(std::max(0, m_electric - num));
}

void PlayerDataManager::DecreasePay(const Pay& pay) {
    // Both currencies are tested before either is taken, because the decreases clamp: a price of
    // 80 against 50 coins would otherwise leave 0 and still count as paid.
    if (!CheckCoinEnough(pay) || !CheckElectEnough(pay)) return;
    DecreaseCoins(pay.Coins());
    DecreaseElectric(pay.Electric());
}

void PlayerDataManager::CheckResouseDo(const Pay& pay, const Action& done, const Action& notEnough) {
    const bool enough = CheckCoinEnough(pay) && CheckElectEnough(pay);
    if (!enough) Log::Info("金币或电能不足");
    // Safe to call for a short purse too, since DecreasePay repeats the test and then takes
    // nothing.
    DecreasePay(pay);
    Call(enough ? done : notEnough);
}

void PlayerDataManager::CheckCoinDo(int pay, const Action& done, const Action& notEnough) {
    const bool enough = m_coins >= pay;
    // Paid before the callback runs: with 10 coins and a price of 4, `done` already sees 6.
    if (enough) DecreaseCoins(pay);
    Call(enough ? done : notEnough);
}

void PlayerDataManager::CheckElectricDo(int pay, const Action& done, const Action& notEnough) {
    const bool enough = m_electric >= pay;
    if (enough) DecreaseElectric(pay);
    Call(enough ? done : notEnough);
}

void PlayerDataManager::ResetCoins() {
    m_coins = beginCoins;
    Clear();
}

void PlayerDataManager::ResetElectric() {
    m_electric = 0;
    Clear();
}

void PlayerDataManager::Clear() {
    markers.Forget();
}

void PlayerDataManager::ValideConstructableBuildings() {
    const auto match = Brennock::Instance();
    const auto room = match ? match->GetPlayerRoom() : nullptr;
    // With no match or no room the markers stay as they are.
    if (!room) return;
    if (TowerManager::Instance().CanCreateTower()) {
        markers.ShowOn(MapManager::Instance()->GetCanBuild(room));
    } else {
        markers.HideAll();
    }
}

void PlayerDataManager::SetCoins(int coins) {
    m_coins = coins;
    BaseTower::PostMoneyEvent(GameEventType::CoinUpdate, {m_coins});
    ValideConstructableBuildings();
}

void PlayerDataManager::SetElectric(int electric) {
    m_electric = electric;
    BaseTower::PostMoneyEvent(GameEventType::ElectricUpdate, {m_electric});
}

}  // namespace game
