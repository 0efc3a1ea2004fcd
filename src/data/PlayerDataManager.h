#pragma once

#include <functional>

#include "core/Singleton.h"
#include "data/BuildMarkers.h"
#include "data/Pay.h"

namespace game {

// The user's coins and electricity in the running match; nothing here is saved, and robots keep purses of their own.
// Every add or take posts CoinUpdate or ElectricUpdate with the new total, even when the total did not change.
class PlayerDataManager : public Singleton<PlayerDataManager> {
public:
    static constexpr int COINID = Pay::CoinId;
    static constexpr int ELECTRICID = Pay::ElectricId;
    static constexpr int GEMID = 997;

    using Action = std::function<void()>;

    // Start-up calls this to have the manager exist before the first match.
    void Init() {}

    int Coins() const { return m_coins; }
    int Electric() const { return m_electric; }

    void AddCoins(int num);
    void AddElectric(int num);
    // A take stops at 0.
    void DecreaseCoins(int num);
    void DecreaseElectric(int num);

    bool CheckCoinEnough(const Pay& pay) const { return m_coins >= pay.Coins(); }
    bool CheckElectEnough(const Pay& pay) const { return m_electric >= pay.Electric(); }
    // Takes the whole price, or nothing when either currency is short.
    void DecreasePay(const Pay& pay);
    // Take the price and call `done`, or call `notEnough`. Either may be empty.
    void CheckResouseDo(const Pay& pay, const Action& done = {}, const Action& notEnough = {});
    void CheckCoinDo(int pay, const Action& done = {}, const Action& notEnough = {});
    void CheckElectricDo(int pay, const Action& done = {}, const Action& notEnough = {});

    // For the end of a match: these post nothing and forget the build markers, which go with the map.
    void ResetCoins();
    void ResetElectric();
    void Clear();

    // Marks the free cells of the user's room while some tower is affordable. Every coin change does this.
    void ValideConstructableBuildings();

private:
    void SetCoins(int coins);
    void SetElectric(int electric);

    int beginCoins = 0;
    int m_coins = 0;
    int m_electric = 0;
    BuildMarkers markers;
};

}  // namespace game
