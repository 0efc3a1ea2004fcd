/*
 * Checks that the purse of coins and electricity pays a price in full or leaves both balances
 * alone, stops at zero and announces its changes. Events and callbacks write into one list of
 * lines, so a comparison also covers their order. Take empties that list, which lets a test check
 * one stretch of calls at a time.
 */
#include <gmock/gmock.h>

#include "core/events/EventManager.h"
#include "data/PlayerDataManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Lines = std::vector<std::string>;

class Purse : public EngineTest {
protected:
    void SetUp() override {
        Restart();
        purse().AddCoins(20);
        purse().AddElectric(4);
        // Listening starts only after the purse is filled, so the opening 20 coins and 4
        // electricity leave no lines.
        for (auto [type, name] :
             {std::pair{GameEventType::CoinUpdate, "coins"}, {GameEventType::ElectricUpdate, "power"}}) {
            const auto note = [this, name](const EventArgs& args) {
                seen.push_back(fmt::format("{} {}", name, args.Int(0)));
            };
            EventManager::Instance().RegisterEvent(type, {WholeRun(), note});
        }
    }

    static PlayerDataManager& purse() { return PlayerDataManager::Instance(); }
    Lines Take() { return std::exchange(seen, {}); }

    Lines seen;
    PlayerDataManager::Action done = [this] { seen.push_back("done"); };
    PlayerDataManager::Action refused = [this] { seen.push_back("refused"); };
};

TEST_F(Purse, APriceIsTakenWholeOrNotAtAll) {
    // The coins would suffice, but 5 electricity is more than 4, so neither is touched.
    purse().DecreasePay({{999, 10}, {998, 5}});
    purse().DecreasePay({{999, 21}});
    EXPECT_EQ(Take(), Lines{});
    // The 201 entry is no currency: it neither blocks the payment nor shows up in the lines.
    purse().DecreasePay({{201, 2}, {999, 10}});
    EXPECT_EQ(Take(), (Lines{"coins 10", "power 4"}));

    purse().CheckResouseDo({{999, 1}, {998, 5}}, done, refused);
    EXPECT_TRUE(Logged("金币或电能不足"));
    purse().CheckResouseDo({{998, 1}}, done, refused);
    // Paying only electricity still announces both balances, and the callback runs after them.
    EXPECT_EQ(Take(), (Lines{"refused", "coins 10", "power 3", "done"}));

    purse().CheckCoinDo(11, done, refused);
    purse().CheckCoinDo(10, done, refused);
    purse().CheckElectricDo(4, done, refused);
    purse().CheckElectricDo(3);
    EXPECT_EQ(Take(), (Lines{"refused", "coins 0", "done", "refused", "power 0"}));
}

TEST_F(Purse, ATakeStopsAtZeroAndAResetIsSilent) {
    purse().DecreaseCoins(50);
    purse().AddCoins(7);
    purse().ResetCoins();
    purse().ResetElectric();
    EXPECT_EQ(Take(), (Lines{"coins 0", "coins 7"}));
    EXPECT_EQ(purse().Coins() + purse().Electric(), 0);
}

}  // namespace
}  // namespace game
