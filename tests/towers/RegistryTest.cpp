/*
 * Plays matches through the fixture and checks what TowerManager files, finds and refuses: late
 * arrivals, taken cells, factory names, upgrade prerequisites, and the hint and effect that go
 * with levels. Every test starts a match first, because the rooms, doors and robots it uses come
 * from there. Creation is asynchronous: a request carries a run and a callback, and frames must be
 * stepped before the tower can be looked up. Results are read back through the registry's queries
 * or from the tower objects themselves.
 */
#include <gmock/gmock.h>

#include "battle/map/DoorPos.h"
#include "core/debug/TestingDebugManager.h"
#include "data/PlayerDataManager.h"
#include "towers/TowerTest.h"
#include "towers/effects/TowerLevelUpAnim.h"
#include "towers/producers/GeneratorTower.h"
#include "towers/support/ThornTower.h"

namespace game {
namespace {

using testing::IsEmpty;

using Registry = TowerTest;

TEST_F(Registry, ATowerThatArrivesAfterItsMatchHasEndedIsDestroyedNotFiled) {
    StartTowerMatch();
    // The name is copied out so that the callback can look the room up when it runs, instead of
    // holding on to a room of a match that has ended by then.
    const std::string roomName = UserRoom()->name;
    int placed = 0;
    const auto place = [&](Handle<SceneObject> tower) {
        ++placed;
        tower->SetParent(RoomNamed(roomName));
    };
    TowerManager::Instance().Create(TowerType::GunTower, UserRoom(), {WholeRun(), place});
    // No frame is stepped between the request and the end of the match, so the arrival falls into
    // the steps that follow.
    Match().GameOver(false);
    Step(10);

    // Three separate leftovers are ruled out: a callback that ran, a tower still in the scene, and
    // a room still filed.
    EXPECT_EQ(placed, 0);
    EXPECT_THAT(Scene::Root().GetAllInChildren<BaseTower>(), IsEmpty());
    EXPECT_THAT(TowerManager::Instance().GetAllRoom(), IsEmpty());

    // The next match starts with its own rooms only.
    driver->Until("UIGameOver");
    StartTowerMatch();
    for (const auto& room : TowerManager::Instance().GetAllRoom()) {
        EXPECT_THAT(TowerManager::Instance().GetTowers(TowerType::GunTower, room), IsEmpty());
    }
}

TEST_F(Registry, ADoorTappedWhileItSlidesShutCanBeTappedOnceItIsShut) {
    LoadMatch(1, 30);
    EnterRoom();
    const Handle<DoorTower> door = DoorOf(UserRoom());
    const Vec2 shut = door->doorPos->endPos;
    Step(20);
    // If the door were already at its end position, the first tap would meet a shut door and the
    // sliding case would go untested.
    ASSERT_GT(Distance(door->Position(), shut), 0.1f);

    // Still sliding: the cell counts as free.
    driver->TapWorld(shut);
    driver->Until("UIDeviceCreate");
    driver->Tap("UIDeviceCreate/Close");
    // The panel must be gone before the second tap, which is meant for the world behind it.
    driver->UntilGone("UIDeviceCreate");
    Wait(1);
    ASSERT_LT(Distance(door->Position(), shut), 0.01f);

    driver->TapWorld(shut);
    driver->Until("UIDeviceUpgrade");
    EXPECT_EQ(TowerManager::Instance().CheckPosTower(UserRoom(), shut), door);
}

TEST_F(Registry, FactoriesAreFoundByTheirNamesAndAnUnknownNameBuildsNothing) {
    StartTowerMatch();
    std::vector<Handle<SceneObject>> arrived;
    const auto place = [&](Handle<SceneObject> tower) {
        tower->SetParent(UserRoom());
        arrived.push_back(tower);
    };
    // The returned bool says at once whether the name has a factory; the tower itself comes later
    // through the callback.
    EXPECT_TRUE(TowerManager::Instance().CreateByName("CreateThornTower", UserRoom(), {WholeRun(), place}));
    EXPECT_TRUE(TowerManager::Instance().CreateByName("CreateMining4Tower", UserRoom(), {WholeRun(), place}));
    // Names must match whole: neither a number without a factory nor a type name lacking its
    // "Create" is accepted.
    EXPECT_FALSE(TowerManager::Instance().CreateByName("CreateMining5Tower", UserRoom(), {WholeRun(), place}));
    EXPECT_FALSE(TowerManager::Instance().CreateByName("ThornTower", UserRoom(), {WholeRun(), place}));
    Step(10);

    // Asserted because the lines below index the vector. Arrivals keep the order of the requests,
    // so arrived[0] is the thorn tower.
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_EQ(arrived[0]->Get<BaseTower>()->towerType, TowerType::ThornTower);
    EXPECT_EQ(TowerManager::Instance().GetTower<ThornTower>(UserRoom()), arrived[0]->Get<BaseTower>());
}

TEST_F(Registry, CellsAreCoveredWithinATenthOfTheirCentre) {
    StartTowerMatch();
    const Handle<BaseTower> generator = Build(TowerType::GeneratorTower);
    const Vec2 at = generator->Position();
    // The middle cases lie on either side of the limit: an offset of 0.099 is covered, one of
    // 0.1001 is not.
    const std::pair<Vec2, bool> cases[] = {
        {at, true}, {at + Vec2(0.099f, 0), true}, {at + Vec2(0, 0.1001f), false}, {at + Vec2(0.5f, 0), false}};
    for (const auto& [position, covered] : cases) {
        EXPECT_EQ(TowerManager::Instance().CheckPosTower(UserRoom(), position) == generator, covered);
    }
    // Four cells for the digging tower.
    EXPECT_EQ(DiggingOf(UserRoom())->GetTowerPos().size(), 4u);
}

TEST_F(Registry, PrerequisitesAreTheUsersDoorAndBestGenerator) {
    StartTowerMatch();
    // Beside 201 and 102 the number is a level to be reached, not an amount to pay: two level-ups
    // of the door are enough for {201, 3}.
    const Pay needsDoor3{{Pay::CoinId, 0}, {201, 3}};
    const Pay needsGenerator2{{Pay::CoinId, 0}, {102, 2}};
    auto& registry = TowerManager::Instance();
    EXPECT_FALSE(registry.ValideUpgrade(needsDoor3));
    EXPECT_FALSE(registry.ValideUpgrade(needsGenerator2));

    DoorOf(UserRoom())->LevelUp();
    DoorOf(UserRoom())->LevelUp();
    Build(TowerType::GeneratorTower);
    const Handle<BaseTower> second = Build(TowerType::GeneratorTower);
    EXPECT_TRUE(registry.ValideUpgrade(needsDoor3));
    EXPECT_FALSE(registry.ValideUpgrade(needsGenerator2));
    // Raising one of the two generators is enough, so the highest level counts and the other may
    // lag behind.
    second->LevelUp();
    EXPECT_TRUE(registry.ValideUpgrade(needsGenerator2));
    // A robot's better generator does not count.
    EXPECT_FALSE(registry.ValideUpgrade(Pay{{102, 3}}));
    BuildFor(FirstRobot(), TowerType::GeneratorTower)->LevelUp();
    EXPECT_FALSE(registry.ValideUpgrade(Pay{{102, 3}}));
}

TEST_F(Registry, TheUpgradeHintFollowsTheUsersMoneyUpToTheMapsLastLevel) {
    StartTowerMatch();
    auto& purse = PlayerDataManager::Instance();
    const Handle<BaseTower> gun = Build(TowerType::GunTower);
    const Handle<BaseTower> robots = BuildFor(FirstRobot(), TowerType::GunTower);
    const auto setCoins = [&](int coins) {
        // Emptying the purse first leaves a balance of exactly `coins`, whatever was there before.
        // The change of money is also what brings the hints up to date.
        purse.DecreaseCoins(purse.Coins());
        purse.AddCoins(coins);
    };
    // Level 2 costs 16 coins; map 1 stops guns at level 8.
    const std::pair<int, bool> cases[] = {{16, true}, {15, false}, {100000, true}};
    // The order matters: 15 comes after 16, so the hint must also go out again when the money no
    // longer suffices.
    for (const auto& [coins, shown] : cases) {
        setCoins(coins);
        EXPECT_EQ(gun->m_upgrade->IsActiveSelf(), shown) << coins;
        EXPECT_FALSE(robots->m_upgrade->IsActiveSelf());
    }
    while (gun->level < 8) gun->LevelUp();
    // At the map's last level there is nothing left to buy, so even a million coins must not light
    // the hint.
    setCoins(1000000);
    EXPECT_FALSE(gun->m_upgrade->IsActiveSelf());

    // The debug switch hides every hint, those of the other rooms too, at the next change of money.
    robots->m_upgrade->SetActive(true);
    const auto debug = TestingDebugManager::Instance();
    ASSERT_TRUE(debug);
    debug->ShowHideUpgrade();
    setCoins(16);
    EXPECT_FALSE(robots->m_upgrade->IsActiveSelf());
    // The call flips the switch, so a second one puts it back as it was.
    debug->ShowHideUpgrade();
}

TEST_F(Registry, LevelUpEffectsArePooledAndPlayOnlyInTheUsersRoom) {
    StartTowerMatch();
    const Handle<BaseTower> first = Build(TowerType::GunTower);
    const Handle<BaseTower> second = Build(TowerType::GunTower);
    const Handle<BaseTower> robots = BuildFor(FirstRobot(), TowerType::GunTower);
    // Only an active effect counts as playing; a tower without one, or with one that has finished,
    // gives null.
    const auto effectOn = [](const Handle<BaseTower>& tower) {
        const auto effect = tower->Object().GetInChildren<TowerLevelUpAnim>();
        return effect && effect->Object().IsActive() ? effect : nullptr;
    };
    first->LevelUp();
    second->LevelUp();
    robots->LevelUp();
    Step();
    const auto one = effectOn(first);
    const auto two = effectOn(second);
    ASSERT_TRUE(one && two);
    // Both effects play at the same time, so they cannot share one object.
    EXPECT_NE(one, two);
    EXPECT_FALSE(effectOn(robots));

    // Both effects must have ended before the door levels up, or the pool would have none to give
    // back.
    ASSERT_TRUE(WaitUntil([&] { return !effectOn(first) && !effectOn(second); }, 3));
    DoorOf(UserRoom())->LevelUp();
    Step();
    const auto three = effectOn(DoorOf(UserRoom()));
    // Either of the two may be handed out again; a third object would mean that the pool was not
    // used.
    EXPECT_TRUE(three == one || three == two);
}

}  // namespace
}  // namespace game
