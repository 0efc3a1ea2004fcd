/*
 * Plays real matches against the boss and checks what it does from the events it posts, its blood
 * and its position. The fixture replaces the enemy tables with small round numbers, so the
 * expected harms, times and blood can be worked out by hand. A test starts a match, usually puts
 * the boss at a robot's door, and only then opens an EventLog, because the counts and the order it
 * checks run from that moment. From there the test hits the boss, breaks doors or builds towers,
 * and waits for posts or game time before it compares.
 */
#include <gmock/gmock.h>

#include "battle/camera/CamerManager.h"
#include "battle/feedback/SpineController.h"
#include "battle/map/MapManager.h"
#include "battle/map/ZombieHome.h"
#include "engine/navigation/PathFollower.h"
#include "engine/render/world/WorldText.h"
#include "engine/system/Files.h"
#include "game_support/EventLog.h"
#include "game_support/MatchTest.h"
#include "towers/support/RefrigeratorTower.h"
#include "towers/support/ThornTower.h"
#include "towers/support/TrapTower.h"

namespace game {
namespace {

using enum GameEventType;
using testing::ElementsAre;
using testing::IsEmpty;

// Map 1 with a boss of two levels, the second after five blows, and no waves.
class Bosses : public MatchTest {
protected:
    // The tables are replaced before the base class sets up the match. A resource changed later,
    // such as the rig in the strike test, needs a Restart before the match is started.
    void SetUp() override {
        // Level 1 has 1000 blood, harm 1 and a blow a second; level 2 has 2000 blood, harm 2 and a
        // blow every two seconds. The expected values below follow from these rows, so a change
        // here changes them too.
        ReplaceResource("tables/Zombie.csv",
                        "Id,Enemy_id,Level_id,Upgrade,Hp,Harm,AttackSpeed,Speed\n"
                        "1,101,1,9,1000,1,1,10\n2,101,2,5,2000,2,2,20\n");
        ReplaceResource("tables/LevelEnemy.csv", "Id,LevelId,EnemyId,MaxClass,MaxNumberPer,Interval\n1,1,101,2,1,0\n");
        MatchTest::SetUp();
    }

    // Puts the boss before the door of a robot's room.
    static Handle<SceneObject> SetBossAtDoor() {
        // Needs a robot that already has a room. Setting the position as well as the target skips
        // the walk, so blows start without a delay that depends on the map.
        const Handle<SceneObject> room = Match().m_robots.front()->GetRoom();
        Boss().MoveToDoor(DoorOf(room));
        Boss().Object().SetPosition(DoorOf(room)->GetAttackPos()->Position());
        return room;
    }

    // The count is the total since the log was opened, not the number of new posts, so successive
    // waits in a test name growing totals.
    bool WaitForPosts(const EventLog& log, std::size_t count, float seconds = 30) {
        return WaitUntil([&] { return log.posts.size() >= count; }, seconds);
    }
};

TEST_F(Bosses, WalksToADoorBreaksItTramplesTowersAndKillsTheDigger) {
    StartQuietMatch();
    const Handle<SceneObject> room = Boss().GetRoom();
    ASSERT_NE(room, UserRoom());
    const Handle<DoorTower> door = DoorOf(room);
    const Handle<BaseTower> inTheWay = Build(TowerType::GeneratorTower, room);
    const Handle<BaseTower> nextDoor = Build(TowerType::GeneratorTower, UserRoom());
    // At harm 1 the door takes two blows: the first leaves it at 1 and the second breaks it.
    door->blood = 2;
    const EventLog log{ZombieAttack, DoorDestroy, ZombieKillRobot, DestroyRobotRoom};
    Boss().MoveToDoor(door);

    ASSERT_TRUE(WaitForPosts(log, 1));
    EXPECT_LT(Distance(Boss().Position(), door->GetAttackPos()->Position()), 0.2f);
    // The second post is DoorDestroy, so this wait ends as the door breaks, while the towers
    // behind it can still be seen in the check list.
    ASSERT_TRUE(WaitForPosts(log, 2));
    Step();
    // What the trampling check saw in the broken room: its towers that still stand.
    EXPECT_EQ(Boss().checkList, TowerManager::Instance().GetTowers(room));
    EXPECT_EQ(std::ranges::count(Boss().checkList, DiggingOf(room)), 1);
    ASSERT_TRUE(WaitForPosts(log, 5));
    // The door's listener comes before the log's, so the break is recorded before the blow that caused it.
    EXPECT_THAT(log.Types(), ElementsAre(ZombieAttack, DoorDestroy, ZombieAttack, ZombieKillRobot, DestroyRobotRoom));
    for (const EventLog::Post& post : log.posts) EXPECT_EQ(post.args.Text(0), room->name);
    EXPECT_FALSE(inTheWay);
    EXPECT_TRUE(nextDoor);
    EXPECT_FALSE(DiggingOf(room));
    EXPECT_EQ(Match().m_robots.size(), 4u);
    EXPECT_NE(Boss().GetRoom(), room);
    EXPECT_THAT(Boss().checkList, IsEmpty());
}

// Its strike renamed in the built rig, after the build: the boss swings at the door and never lands a blow. Each
// swing is the same fault, one error line in the match that names the rig and the animation, and how often it came
// is told when the match ends.
TEST_F(Bosses, AStrikeThatItsRigLacksIsOneErrorAMatchToldWithHowOftenItCame) {
    std::string rig = Files::Read(Assets::Path("rigs/cast/boss.json"));
    // Both names are 9 characters long with their quotes. If the rig had no such name, find would
    // give npos and replace would throw, so the test cannot pass on an unchanged rig.
    rig.replace(rig.find("\"skill1s\""), 9, "\"skill1x\"");
    ReplaceResource("rigs/cast/boss.json", rig);
    Restart();
    StartQuietMatch();
    SetBossAtDoor();
    const EventLog log{ZombieAttack};
    Wait(6);
    EXPECT_THAT(log.posts, IsEmpty());
    const std::string fault = "rigs/cast/boss_101.json: no animation \"skill1s\"";
    EXPECT_THAT(TakeErrors(), ElementsAre(fault));
    EXPECT_FALSE(Logged(fault + " (")) << "told before the match ends";

    Match().GameOver(false);
    int told = 0;
    // The exact number of swings is left open: the loop tries each count until it finds the one
    // logged. With "(6 times in all)" in the log, told becomes 6 and the loop ends; with no such
    // line it stays 0 and the check below fails.
    for (int times = 2; times < 100 && !told; ++times) {
        if (Logged(fmt::format("{} ({} times in all)", fault, times))) told = times;
    }
    // A swing a second.
    EXPECT_GE(told, 5);
}

TEST_F(Bosses, LevelsUpWithItsBlowsHealsFullyAndKeepsItsSpeed) {
    StartQuietMatch();
    SetBossAtDoor();
    // The wound makes the healing visible: the boss is at 700 when it levels up, and only a full
    // heal brings it to 2000.
    HitBoss(300);
    const EventLog log{ZombieAttack};
    ASSERT_TRUE(WaitForPosts(log, 8));

    std::vector<int> harms;
    for (const EventLog::Post& post : log.posts) harms.push_back(post.args.Int(1));
    // The fifth blow already carries the harm of level 2, so the level rises before that blow is
    // posted.
    EXPECT_THAT(harms, ElementsAre(1, 1, 1, 1, 2, 2, 2, 2));
    // Both intervals lie within one level, posts 2 to 3 and 6 to 7, which keeps the change of pace
    // at the fifth blow out of the measurement.
    EXPECT_NEAR(log.posts[3].seconds - log.posts[2].seconds, 1, 0.02);
    EXPECT_NEAR(log.posts[7].seconds - log.posts[6].seconds, 2, 0.02);
    EXPECT_EQ(Boss().levelText->text, "Lv 2");
    EXPECT_EQ(Boss().blood, 2000);

    // 2000 less 1001 is 999, just below half, so the boss leaves the door and its walking speed
    // can be measured over one frame. It is 3.5 at level 2, whatever the Speed column holds.
    HitBoss(1001);
    Step(10);
    const Vec2 before = Boss().Position();
    Step();
    EXPECT_NEAR(Distance(before, Boss().Position()) / FrameSeconds, 3.5f, 0.1f);
}

TEST_F(Bosses, ARefrigeratorSetsThePaceAndThornsHurtAtEveryBlow) {
    StartQuietMatch();
    const Handle<SceneObject> room = Match().m_robots.front()->GetRoom();
    const auto refrigerator = Build(TowerType::RefrigeratorTower, room).As<RefrigeratorTower>();
    const auto thorns = Build(TowerType::ThornTower, room).As<ThornTower>();
    SetBossAtDoor();
    const EventLog log{ZombieAttack};
    // Three blows stay short of the level-up, whose heal would hide what the thorns took.
    ASSERT_TRUE(WaitForPosts(log, 3));

    EXPECT_NEAR(log.posts[2].seconds - log.posts[1].seconds, refrigerator->GetAttackSpeedFactor(), 0.11);
    // Each blow costs the boss 10 times the thorns' result: a result of 2 would leave 1000 - 60 =
    // 940.
    EXPECT_EQ(Boss().blood, 1000 - 3 * 10 * thorns->GetResult());
}

TEST_F(Bosses, RetreatsBelowHalfBloodHealsAtTheNearestHomeAndReturns) {
    StartQuietMatch();
    SetBossAtDoor();
    Wait(0.5f);
    const Vec2 home = MapManager::Instance()->GetZombieHome(Boss().Object())->GetPos()->Position();
    const EventLog log{ZombieAttack, ZombieBossStopAttack, ZombieRecover};

    // A shot aimed at another kind of target must not count. If its 900 did, the 500 that follows
    // would kill the boss instead of leaving it at exactly half.
    EventManager::Instance().PostEvent(GunAttack, {900, AttackObject::ZombieSolider, "", TowerType::GunTower});
    HitBoss(500);
    // Exactly half is not yet a retreat; the next hit, to 499, starts it. The one after that, to
    // 498, must not post a second ZombieBossStopAttack.
    EXPECT_FALSE(Boss().IsGoHome);
    HitBoss(1);
    HitBoss(1);
    ASSERT_TRUE(WaitForPosts(log, 2));
    EXPECT_LT(Distance(Boss().Position(), home), 0.2f);
    // The first recovery adds 300 to 498. The second would reach 1098 but stops at the full 1000,
    // and its post carries 0.
    EXPECT_EQ(Boss().blood, 798);

    ASSERT_TRUE(WaitForPosts(log, 4));
    EXPECT_THAT(log.Types(), ElementsAre(ZombieBossStopAttack, ZombieRecover, ZombieRecover, ZombieAttack));
    EXPECT_EQ(log.posts[2].args.Int(0), 0);
    EXPECT_NEAR(log.posts[2].seconds - log.posts[1].seconds, 1, 0.11);
    EXPECT_EQ(Boss().blood, 1000);
}

TEST_F(Bosses, ATrapHoldsItInSomeRetreatsAndThenLetsItGo) {
    StartQuietMatch();
    const auto trap = Build(TowerType::TrapTower, Match().m_robots.front()->GetRoom()).As<TrapTower>();
    int held = 0;
    constexpr int Retreats = 12;
    for (int retreat = 0; retreat < Retreats; ++retreat) {
        // Full blood again for each round, so that the hit of 600 leaves 400 and crosses the half
        // once more.
        Boss().ResetBlood();
        SetBossAtDoor();
        Step(2);
        const Vec2 atDoor = Boss().Position();
        HitBoss(600);
        Wait(0.2f);
        // A boss that has not moved 0.2 seconds after turning for home is in the trap; one that
        // walks off tells nothing about the hold.
        if (Boss().Position() != atDoor) continue;
        ++held;
        // With the 0.2 seconds already waited, this checks 0.1 seconds before the hold ends and,
        // after the next wait, 0.2 seconds past it. For a stop time of 3 that is at 2.9 and 3.2.
        Wait(trap->GetStopTime() - 0.3f);
        EXPECT_EQ(Boss().Position(), atDoor);
        Wait(0.3f);
        EXPECT_NE(Boss().Position(), atDoor);
    }
    // Whether a retreat is caught varies, so the test asks only that some of the twelve are and
    // some are not.
    EXPECT_GT(held, 0);
    EXPECT_LT(held, Retreats);
}

TEST_F(Bosses, OnlyItsOwnDoorCallsItIn) {
    LoadMatch(1, 2);
    // The robots are seated but the user is not, which leaves a miner outside for the last check.
    SeatRobots();
    IdleRobots();
    WaitForStart();
    const Handle<SceneObject> room = SetBossAtDoor();
    Wait(0.2f);

    BreakDoor(Match().m_robots.back()->GetRoom());
    EXPECT_EQ(Boss().GetAttackTower(), DoorOf(room));
    // A miner who is still outside comes before the digger.
    BreakDoor(room);
    EXPECT_TRUE(Boss().attackPlayer);
}

TEST_F(Bosses, ADoorThatBreaksWhileItHealsEndsTheHealing) {
    StartQuietMatch();
    const Handle<SceneObject> room = SetBossAtDoor();
    const EventLog log{ZombieRecover};
    // This leaves 100 blood, and the first recovery makes it 400. The door breaks before the next
    // one, so the second post carries 0 and the blood stays at 400.
    HitBoss(900);
    ASSERT_TRUE(WaitForPosts(log, 1));
    BreakDoor(room);
    Wait(1.5f);

    ASSERT_EQ(log.posts.size(), 2u);
    EXPECT_EQ(log.posts[1].args.Int(0), 0);
    EXPECT_EQ(Boss().blood, 400);
    EXPECT_EQ(Boss().GetAttackTower(), DiggingOf(room));
}

TEST_F(Bosses, DiesOnceStrikesNoMoreAndTheWinFollowsTheCloseUp) {
    StartQuietMatch();
    SetBossAtDoor();
    Wait(0.5f);
    const EventLog log{ZombieAttack, ZombieDeath, GameOver};
    Boss().ZombieDead();
    Wait(1);
    // A second death would post ZombieDeath again, and the exact list of types below would fail.
    Boss().ZombieDead();
    Wait(1.2f);
    const Handle<Camera> camera = CamerManager::Instance()->mainCam;
    EXPECT_LT(Distance(camera->Position(), Boss().Position()), 0.05f);
    EXPECT_NEAR(camera->halfHeight, 8.6f / 1.7f, 0.01f);
    EXPECT_EQ(Boss().spineController->nowAnim, "dead");

    ASSERT_TRUE(WaitForPosts(log, 2));
    EXPECT_THAT(log.Types(), ElementsAre(ZombieDeath, GameOver));
    EXPECT_NEAR(log.posts[1].seconds - log.posts[0].seconds, 4.5, 0.1);
    EXPECT_TRUE(Logged("GameOver : True"));
}

// One blow from above half to nothing: it turns for home, perhaps into a net, and dies inside a broken room.
TEST_F(Bosses, ItsDeathEndsItsTramplingAndItsTrapHold) {
    bool held = false;
    // The trap does not catch every retreat, so a fresh match is tried up to twelve times until
    // one hold is seen.
    for (int attempt = 0; attempt < 12 && !held; ++attempt) {
        Restart();
        StartQuietMatch();
        const Handle<SceneObject> room = SetBossAtDoor();
        const auto trap = Build(TowerType::TrapTower, room).As<TrapTower>();
        BreakDoor(room);
        Wait(0.5f);
        const EventLog log{ZombieBossStopAttack, ZombieDeath};
        HitBoss(1000);
        held = Boss().aIPath->maxSpeed == 0;
        // There is no wait after the hit, so all three posts come from within that single call:
        // the turn for home, the death, and the stop that the death brings.
        EXPECT_THAT(log.Types(), ElementsAre(ZombieBossStopAttack, ZombieDeath, ZombieBossStopAttack));

        const Vec2 where = Boss().Position();
        // Built under the boss after its death, the tower would fall if the trampling went on. The
        // wait outlasts the hold, whose end must not set the dead boss walking.
        const Handle<BaseTower> underfoot = Build(TowerType::GeneratorTower, room, where);
        Wait(trap->GetStopTime() + 0.5f);
        EXPECT_TRUE(underfoot);
        EXPECT_EQ(Boss().Position(), where);
    }
    EXPECT_TRUE(held);
}

TEST_F(Bosses, AnInvincibleOneLosesAThousandthToAnyHit) {
    StartQuietMatch();
    Boss().IsInvincible = true;
    HitBoss(5000);
    // A thousandth of the 1000 blood is 1, however large the hit.
    EXPECT_EQ(Boss().blood, 999);
}

TEST_F(Bosses, CatchesAMinerWhoStaysOutside) {
    LoadMatch(1, 1);
    WaitForStart();
    ASSERT_TRUE(WaitUntil([] { return Distance(Boss().Position(), User().Position()) < 1.5f; }, 20));
    // The catch ends the match between 1.2 and 1.4 seconds after the boss comes near, so it is
    // checked on both sides.
    Wait(1.2f);
    EXPECT_TRUE(Match().m_gameStart);
    Wait(0.2f);
    EXPECT_FALSE(Match().m_gameStart);
    EXPECT_TRUE(Logged("GameOver : False"));
}

TEST_F(Bosses, TurnsOnTheDoorThatTheChasedMinerShutsAndKillsItWhenThatFalls) {
    LoadMatch(1, 1);
    WaitForStart();
    EXPECT_TRUE(Boss().attackPlayer);
    EnterRoom();
    EXPECT_EQ(Boss().GetAttackTower(), DoorOf(UserRoom()));

    Match().didRepaireDoor = true;
    // One blow of harm 1 is now enough to break the door.
    DoorOf(UserRoom())->blood = 1;
    const EventLog log{ZombieKillRobot, GameOver};
    ASSERT_TRUE(WaitForPosts(log, 2));
    EXPECT_NEAR(log.posts[1].seconds - log.posts[0].seconds, 1.3, 0.05);
    EXPECT_TRUE(Logged("GameOver : False"));
}

}  // namespace
}  // namespace game
