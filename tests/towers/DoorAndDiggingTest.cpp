/*
 * Checks the door and the digging tower that come with a room: how talents change the user's but
 * not a robot's, how blows, repairs and levels move a door's blood, what happens when it breaks,
 * and when its thorns show. Many cases drive a door by posting events that name its room and read
 * the result on the next line, so they rely on the post being handled before PostEvent returns.
 * Payments and self-healing need match time to pass and are measured across a wait.
 */
#include <gmock/gmock.h>

#include "battle/feedback/SpineController.h"
#include "battle/map/DoorPos.h"
#include "data/PlayerDataManager.h"
#include "data/profile/TalentInfoManager.h"
#include "engine/render/world/SpriteRenderer.h"
#include "game_support/EventLog.h"
#include "towers/TowerTest.h"
#include "towers/attack/GunTower.h"

namespace game {
namespace {

using enum GameEventType;
using testing::ElementsAre;

class Doors : public TowerTest {
protected:
    static void Hit(Handle<SceneObject> room, int harm) {
        EventManager::Instance().PostEvent(ZombieAttack, {room->name, harm, 0});
    }
    static void Repair(Handle<SceneObject> room, int percent) {
        EventManager::Instance().PostEvent(FixDoor, {room->name, percent});
    }
    int CoinsOver(float seconds) {
        const int before = PlayerDataManager::Instance().Coins();
        Wait(seconds);
        return PlayerDataManager::Instance().Coins() - before;
    }
    // Each unlock uses the same Id, yet a second one of a type adds to the first, as the harm test
    // below relies on.
    static void Unlock(TalentAttributeType type, int sum) {
        TalentInfoManager::Instance().UnLockNormalTalent({.Id = 1, .Attribute = sum, .AttributeType = type});
    }
};

TEST_F(Doors, TalentsStrengthenOnlyTheUsersTowers) {
    using enum TalentAttributeType;
    Unlock(DoorHarm, 33);
    Unlock(DoorBlood, 15);
    Unlock(DoorRepair, 3);
    Unlock(MiningIncome, 2);
    Unlock(GunHarm, 15);
    // The talents are unlocked before the match starts, so its towers are set up with them in
    // force.
    StartTowerMatch();
    const Handle<SceneObject> mine = UserRoom();
    const Handle<SceneObject> robots = FirstRobot()->GetRoom();

    // Door: 120 blood at level 1, and a third of each blow absorbed (1 - 0.33 is just below 0.67).
    EXPECT_EQ(DoorOf(mine)->GetMaxBlood(), 138);
    EXPECT_EQ(DoorOf(robots)->GetMaxBlood(), 120);
    Hit(mine, 100);
    Hit(robots, 100);
    // 100 * (1 - 0.33) comes out just under 67 and is rounded down to 66, and 138 - 66 leaves 72.
    // The robot's door takes the whole 100 from its 120.
    EXPECT_EQ(DoorOf(mine)->blood, 72);
    EXPECT_EQ(DoorOf(robots)->blood, 20);
    // It heals 3 percent of its blood a second by itself.
    Wait(2.05f);
    // Two heals fit into 2.05 seconds: 2 * 0.03 * 138 = 8.28, which makes about 80.28.
    EXPECT_NEAR(DoorOf(mine)->blood, 72 + 2 * 0.03f * 138, 0.01f);
    EXPECT_EQ(DoorOf(robots)->blood, 20);

    // Digging: 2 coins a second from the seam, 2 more from the talent; the robot gets the seam's.
    EXPECT_EQ(DiggingOf(mine)->GetProductNum(), 4);
    EXPECT_EQ(DiggingOf(robots)->GetProductNum(), 2);
    const int robotCoins = FirstRobot()->Coins();
    // CoinsOver does the waiting for both purses, so the robot's had to be read before this call.
    // The user gets 3 * 4, the robot 3 * 2.
    EXPECT_EQ(CoinsOver(3), 12);
    EXPECT_EQ(FirstRobot()->Coins() - robotCoins, 6);

    // Guns: 2 harm, raised by 15 percent and rounded up.
    EXPECT_EQ(Build(TowerType::GunTower).As<GunTower>()->GetAttack(), 3);
    EXPECT_EQ(BuildFor(FirstRobot(), TowerType::GunTower).As<GunTower>()->GetAttack(), 2);
}

TEST_F(Doors, TheHarmTalentTakesItsShareOffEachBlowRoundingTheRestDown) {
    struct Case {
        int added, hit, cost;
    };
    // The talents add up: 15, then 25.
    for (const auto& [added, hit, cost] : {Case{15, 100, 85}, Case{10, 37, 27}}) {
        // The talent outlasts the restart, so the second round runs with 15 + 10 = 25 percent: 37
        // * 0.75 = 27.75, rounded down to 27.
        Unlock(TalentAttributeType::DoorHarm, added);
        Restart();
        StartTowerMatch();
        const float before = DoorOf(UserRoom())->blood;
        Hit(UserRoom(), hit);
        EXPECT_EQ(before - DoorOf(UserRoom())->blood, cost) << hit;
    }
}

TEST_F(Doors, HealingStopsAtFullBloodAndHidesTheBar) {
    StartTowerMatch();
    const Handle<DoorTower> door = DoorOf(UserRoom());
    const int full = door->GetMaxBlood();
    Hit(UserRoom(), 5);
    EXPECT_TRUE(door->m_progressForground->IsEnabled());
    // Ten percent of the full blood is more than the 5 that the blow could take, so the repair
    // would overshoot without a cap.
    Repair(UserRoom(), 10);
    EXPECT_EQ(door->blood, full);
    EXPECT_FALSE(door->m_progressForground->IsEnabled());

    // Far enough below full that the whole 10 percent fits and the cap plays no part: 100 + 12 =
    // 112 of 120.
    door->blood = 100;
    Repair(UserRoom(), 10);
    EXPECT_NEAR(door->blood, 100 + 0.1f * full, 0.001f);
    // Other rooms' repairs, and posts without a room, change nothing.
    EventManager::Instance().PostEvent(FixDoor, {FirstRobot()->GetRoom()->name, 50});
    EventManager::Instance().PostEvent(FixDoor, {50});
    EventManager::Instance().PostEvent(ZombieAttack, {});
    EXPECT_NEAR(door->blood, 100 + 0.1f * full, 0.001f);
}

TEST_F(Doors, TheUsersDoorOffersOneRepairARobotsBreaksAtOnce) {
    StartTowerMatch();
    const EventLog log{DoorDestroy};
    const Handle<SceneObject> robots = FirstRobot()->GetRoom();
    BreakDoor(robots);
    EXPECT_FALSE(DoorOf(robots));
    ASSERT_EQ(log.posts.size(), 1u);
    EXPECT_EQ(log.posts[0].args.Text(0), robots->name);

    const Handle<DoorTower> door = DoorOf(UserRoom());
    BreakDoor(UserRoom());
    driver->Until("UIRepairDoor");
    EXPECT_TRUE(door);
    EXPECT_EQ(door->blood, 0);
    // Still only the robot's post: the user's door stays, with no blood, while the repair is on
    // offer.
    EXPECT_EQ(log.posts.size(), 1u);
}

TEST_F(Doors, ADigTowerWhoseOpenDoorIsGoneStillTakesItsDiggerAndPays) {
    LoadMatch(1, 30);
    const Handle<SceneObject> room = FreeRoom();
    const EventLog log{DoorDestroy, StartDigging};
    BreakDoor(room);
    ASSERT_FALSE(DoorOf(room));

    // The user has no room yet in this match; standing at the digger's place is what takes it.
    User().Object().SetPosition(DiggingOf(room)->characterStayPos->Position());
    ASSERT_TRUE(WaitUntil([&] { return UserRoom() == room; }, 1));
    EXPECT_TRUE(DiggingOf(room)->GameStart);
    EXPECT_THAT(log.Types(), ElementsAre(DoorDestroy, StartDigging));
    EXPECT_EQ(CoinsOver(2.05f), 2 * DiggingOf(room)->GetProductNum());
}

TEST_F(Doors, ThornsShowWhileAThornTowerStands) {
    StartTowerMatch();
    const Handle<DoorTower> door = DoorOf(UserRoom());
    EXPECT_FALSE(door->thornRender->IsEnabled());
    const Handle<BaseTower> thorns = Build(TowerType::ThornTower);
    EXPECT_TRUE(door->thornRender->IsEnabled());
    EventManager::Instance().PostEvent(Thorn, {FirstRobot()->GetRoom()->name, 0});
    EXPECT_TRUE(door->thornRender->IsEnabled());
    TowerManager::Instance().DestroyTower(UserRoom(), thorns);
    EXPECT_FALSE(door->thornRender->IsEnabled());
    // No thorn tower stands any more, so here the post alone, naming the door's own room, brings
    // the thorns back.
    EventManager::Instance().PostEvent(Thorn, {UserRoom()->name, 2});
    EXPECT_TRUE(door->thornRender->IsEnabled());
}

TEST_F(Doors, EveryLevelRepairsTheDoorFully) {
    StartTowerMatch();
    const Handle<DoorTower> door = DoorOf(UserRoom());
    Hit(UserRoom(), 50);
    door->LevelUp();
    EXPECT_EQ(door->level, 2);
    EXPECT_EQ(door->GetMaxBlood(), 180);
    // The blow left 70 of 120. Adding just the 60 that the level brings would give 130, so 180
    // shows a full repair.
    EXPECT_EQ(door->blood, 180);
    EXPECT_FALSE(door->m_progressForground->IsEnabled());
}

}  // namespace
}  // namespace game
