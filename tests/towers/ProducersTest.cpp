/*
 * Checks the towers that pay, which are generators, mines and cash machines, for the user and for
 * a robot. Income that runs by time is measured as the difference in a purse across a wait. Cash
 * machines pay on an event, so CheckATM is posted with a room name and an amount, and the purse is
 * read at once. The match is already running when a test begins, so the seam's 2 coins a second
 * are part of the expected sums.
 */
#include <gmock/gmock.h>

#include "data/PlayerDataManager.h"
#include "game_support/EventLog.h"
#include "towers/TowerTest.h"

namespace game {
namespace {

using enum GameEventType;
using testing::ElementsAre;

class Producers : public TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        StartTowerMatch();
    }

    static int UserCoins() { return PlayerDataManager::Instance().Coins(); }
    // What the user's and the robot's purses gain in that time.
    std::pair<int, int> CoinsOver(float seconds) {
        const int user = UserCoins();
        // The robot is looked up again after the wait, and if there is none by then its gain
        // counts as 0.
        const int robot = FirstRobot() ? FirstRobot()->Coins() : 0;
        Wait(seconds);
        return {UserCoins() - user, FirstRobot() ? FirstRobot()->Coins() - robot : 0};
    }
    static void PostCheckATM(Handle<SceneObject> room, int amount) {
        EventManager::Instance().PostEvent(CheckATM, {room->name, amount});
    }
};

TEST_F(Producers, AGeneratorPaysItsLevelsElectricityEveryTenTicksFromItsSetUp) {
    const EventLog log{ElectricUpdate};
    const Handle<BaseTower> generator = Build(TowerType::GeneratorTower);
    const int start = generator->times;
    ASSERT_TRUE(WaitUntil([&] { return log.posts.size() >= 2; }, 3));
    // Upgraded between the second and third payment: the total goes 2, 4, 8, as level 2 pays 4,
    // and the rhythm of ten ticks does not shift.
    generator->LevelUp();
    ASSERT_TRUE(WaitUntil([&] { return log.posts.size() >= 3; }, 2));

    std::vector<int> ticks, totals;
    for (const auto& post : log.posts) {
        ticks.push_back(post.tick - start);
        totals.push_back(post.args.Int(0));
    }
    EXPECT_THAT(ticks, ElementsAre(10, 20, 30));
    EXPECT_THAT(totals, ElementsAre(2, 4, 8));
}

TEST_F(Producers, AMinePaysTheUserEverySecond) {
    const Handle<BaseTower> mine = Build(TowerType::Mining1Tower);
    // Moves the window off the instant of a payment, so that 2 seconds hold exactly two.
    Wait(0.05f);
    // The seam pays 2 a second besides.
    EXPECT_EQ(CoinsOver(2).first, 2 * (8 + 2));
    EXPECT_EQ(mine->GetProductNum(), 8);
}

TEST_F(Producers, ARobotsProducersPayTheRobotAndADeadRobotsPayNobody) {
    BuildFor(FirstRobot(), TowerType::Mining1Tower);
    BuildFor(FirstRobot(), TowerType::GeneratorTower);
    BuildFor(FirstRobot(), TowerType::ATMTower);
    Wait(0.05f);
    const int electric = FirstRobot()->Electric();
    EXPECT_EQ(CoinsOver(2), std::pair(2 * 2, 2 * (8 + 2)));
    EXPECT_EQ(FirstRobot()->Electric() - electric, 2 * 2);
    EXPECT_EQ(PlayerDataManager::Instance().Electric(), 0);
    const int robotCoins = FirstRobot()->Coins();
    PostCheckATM(FirstRobot()->GetRoom(), 3);
    EXPECT_EQ(FirstRobot()->Coins(), robotCoins + 3);

    // Kept now, because once the robot is gone its room can no longer be asked of it.
    const Handle<SceneObject> room = FirstRobot()->GetRoom();
    const std::size_t robots = Match().m_robots.size();
    EventManager::Instance().PostEvent(DestroyRobotRoom, {room->name});
    ASSERT_EQ(Match().m_robots.size(), robots - 1);
    const int coins = UserCoins();
    PostCheckATM(room, 3);
    EXPECT_EQ(UserCoins(), coins);
    // The user's seam alone pays the user.
    EXPECT_EQ(CoinsOver(2).first, 2 * 2);
    EXPECT_EQ(PlayerDataManager::Instance().Electric(), 0);
}

TEST_F(Producers, EveryCashMachineOfTheRoomPaysForEveryPostNamingIt) {
    Build(TowerType::ATMTower);
    Build(TowerType::ATMTower);
    const int coins = UserCoins();
    // With two machines in the room each amount counts double: 2 * 3 = 6, and 2 * (1 + 2) = 6.
    // Posts for another room, or without a name and an amount, pay nothing.
    const std::pair<std::vector<EventArgs>, int> cases[] = {
        {{{UserRoom()->name, 3}}, 6},
        {{{UserRoom()->name, 1}, {UserRoom()->name, 2}}, 6},
        {{{FirstRobot()->GetRoom()->name, 3}}, 0},
        {{{UserRoom()->name}, {}, {3, 3}}, 0},
    };
    // Carries on from case to case, as the purse is not reset. No match time passes in the loop,
    // so the seam adds nothing.
    int expected = coins;
    for (const auto& [posts, gain] : cases) {
        for (const EventArgs& args : posts) EventManager::Instance().PostEvent(CheckATM, args);
        expected += gain;
        EXPECT_EQ(UserCoins(), expected);
    }
}

}  // namespace
}  // namespace game
