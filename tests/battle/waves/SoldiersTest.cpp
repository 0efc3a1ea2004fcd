#include <gmock/gmock.h>

#include "battle/characters/KelmAIPath.h"
#include "battle/waves/CorpseTide.h"
#include "battle/waves/CorpseTideManager.h"
#include "battle/waves/ZombieSoldierController.h"
#include "core/pools/PoolObjectMark.h"
#include "core/startup/GameManager.h"
#include "core/time/TimeManager.h"
#include "core/ui/UIManager.h"
#include "data/DataManager.h"
#include "game_support/EventLog.h"
#include "game_support/MatchTest.h"
#include "screens/match/popups/UIWarning.h"

namespace game {
namespace {

using enum GameEventType;
using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int FirstWave = 5, SecondWave = 9;

// Map 1 with two short waves: three of one kind and two of another for each room at second 5, one more at second 9.
class Soldiers : public MatchTest {
protected:
    void SetUp() override {
        ReplaceResource("tables/LevelEnemy.csv",
                        "Id,LevelId,EnemyId,MaxClass,MaxNumberPer,Interval\n"
                        "1,1,101,8,1,0\n2,1,201,8,3,5\n3,1,202,8,2,5\n4,1,201,8,1,9\n");
        MatchTest::SetUp();
    }

    static CorpseTideManager& Waves() { return CorpseTideManager::Instance(); }
    static const CorpseTideManager::Soldiers& OnTheField() { return Waves().GetSoldiers(); }

    // A robot's room that the boss is not after, so that only soldiers act on it.
    static Handle<SceneObject> QuietRoom() {
        for (const Handle<RobotController>& robot : Match().m_robots) {
            if (robot->GetRoom() != Boss().GetRoom()) return robot->GetRoom();
        }
        return nullptr;
    }

    // From now on waves come only for this room.
    static void OnlyGroupOf(Handle<SceneObject> room) {
        std::vector<SoliderBirthPos> groups = Match().m_corpseTide->GetBirthPoses();
        std::erase_if(groups, [&](const SoliderBirthPos& group) { return group.attackRoomName != room->name; });
        ASSERT_THAT(groups, SizeIs(1));
        Match().m_corpseTide->SetSoliderBirthPos(groups);
    }

    // The second wave, of one soldier a room.
    static Brennock::Wave SecondWaveRows() {
        Brennock::Wave rows = DataManager::Instance().GetLevelEnemy(1);
        std::erase_if(rows, [](const LevelEnemy::Row* row) { return row->Interval != SecondWave; });
        return rows;
    }

    // One soldier on the field, walking to the door of a room of its own.
    Handle<ZombieSoldierController> LetOneOut(Handle<SceneObject> room) {
        OnlyGroupOf(room);
        Match().DOCreateSoldier(SecondWaveRows());
        EXPECT_TRUE(WaitUntil([] { return !OnTheField().empty(); }, 1));
        return OnTheField().empty() ? nullptr : OnTheField().front();
    }

    // Soldiers taken from their pool that are not on the field.
    static int Strays() {
        int strays = 0;
        for (const Handle<ZombieSoldierController>& soldier :
             Scene::Root().GetAllInChildren<ZombieSoldierController>()) {
            const bool taken = soldier->Object().Get<PoolObjectMark>()->handedOut;
            if (taken && std::ranges::count(OnTheField(), soldier) == 0) ++strays;
        }
        return strays;
    }

    // Only what a test sends comes.
    static void NoWaves() { Match().m_corpseTide->DOClear(); }

    static int FrameCallbacks() { return GameManager::Instance()->UpdateEventCount(); }
    static int TickCallbacks() { return TimeManager::Instance().TimeEventCount(); }
};

TEST_F(Soldiers, WavesComeAtTheirSecondsSplitOverTheRoomsAndCrowdAtTheDoors) {
    StartQuietMatch();
    const double started = Time::Now();
    const EventLog blows{ZombieAttack};

    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(UIManager::Instance()->GetViewInstance<UIWarning>()); }));
    EXPECT_NEAR(Time::Now() - started, FirstWave - 3, 0.2);
    ASSERT_TRUE(WaitUntil([] { return !OnTheField().empty(); }));
    EXPECT_NEAR(Time::Now() - started, FirstWave, 0.2);

    // Every room has its share, three of the one kind and two of the other.
    Wait(3);
    EXPECT_THAT(OnTheField(), SizeIs(6 * 5));
    for (const Handle<SceneObject>& room : TowerManager::Instance().GetAllRoom()) {
        SCOPED_TRACE(room->name);
        const CorpseTideManager::Soldiers* attackers = Waves().GetRoomSoldiers(room->name);
        ASSERT_TRUE(attackers);
        ASSERT_THAT(*attackers, SizeIs(5));
        EXPECT_EQ(std::ranges::count(*attackers, 201, &ZombieSoldierController::zombieId), 3);
        for (const Handle<ZombieSoldierController>& soldier : *attackers) EXPECT_EQ(soldier->room, room->name);
    }

    // The next wave adds one a room, at its second and not before.
    Wait(SecondWave - 0.3f - static_cast<float>(Time::Now() - started));
    EXPECT_THAT(OnTheField(), SizeIs(6 * 5));
    Wait(1);
    EXPECT_THAT(OnTheField(), SizeIs(6 * 6));

    // They crowd round the door that they beat on, each on a spot of its own.
    const Handle<SceneObject> room = UserRoom();
    const CorpseTideManager::Soldiers attackers = *Waves().GetRoomSoldiers(room->name);
    const auto anchorOf = [&](const Handle<ZombieSoldierController>& soldier) {
        return DoorOf(room)->GetAttackTrans(soldier->m_doorDirection)->Position();
    };
    const auto beating = [&](const Handle<ZombieSoldierController>& soldier) {
        return Distance(soldier->Position(), anchorOf(soldier)) <= 0.8f && !soldier->m_aiPath->IsEnabled();
    };
    // Those at the back wait behind the others.
    const auto crowded = [&] {
        return std::ranges::count_if(attackers, beating) >= 4 &&
               std::ranges::all_of(attackers, [&](const Handle<ZombieSoldierController>& soldier) {
                   return Distance(soldier->Position(), anchorOf(soldier)) < 1.5f;
               });
    };
    ASSERT_TRUE(WaitUntil(crowded, 15));
    for (std::size_t one = 0; one < attackers.size(); ++one) {
        for (std::size_t other = one + 1; other < attackers.size(); ++other) {
            EXPECT_GT(Distance(attackers[one]->Position(), attackers[other]->Position()), 0.2f);
        }
    }
    const auto bySoldiers = [&] {
        return std::ranges::any_of(blows.posts, [&](const EventLog::Post& post) {
            return post.args.Text(0) == room->name && post.args.Int(2) == 1;
        });
    };
    EXPECT_TRUE(WaitUntil(bySoldiers));
}

TEST_F(Soldiers, ThoseThatAreNeverLetOutGoBackToTheirPool) {
    StartQuietMatch();
    NoWaves();
    OnlyGroupOf(QuietRoom());
    const std::pair<const char*, std::function<void()>> cuts[] = {
        {"more made than the birth points take", [] {}},
        {"a wave cut short by the next", [] { Match().TestCreateCorpseTide(); }},
    };
    for (const auto& [cut, cutIt] : cuts) {
        SCOPED_TRACE(cut);
        const std::size_t before = OnTheField().size();
        Match().TestCreateCorpseTide();
        cutIt();
        Wait(3);
        EXPECT_THAT(OnTheField(), SizeIs(before + 5));
        EXPECT_EQ(Strays(), 0);
    }

    // The end of the match, in the middle of the making.
    Match().TestCreateCorpseTide();
    Match().GameOver(false);
    Step(2);
    EXPECT_THAT(OnTheField(), IsEmpty());
    EXPECT_EQ(Strays(), 0);
}

// The ways in which a soldier's life ends. Each must take every callback with it, and a target chosen in the same
// frame must not send it on its way again.
TEST_F(Soldiers, LeaveNothingBehindWhenKilledGivenBackOrDestroyed) {
    const std::pair<const char*, std::function<void(ZombieSoldierController&)>> ends[] = {
        {"killed",
         [](ZombieSoldierController& soldier) {
             EventManager::Instance().PostEvent(
                 GunAttack, {1000, AttackObject::ZombieSolider, soldier.GetName(), TowerType::GunTower});
         }},
        {"given back", [](ZombieSoldierController& soldier) { Waves().RecycleZombieSoldider(soldier); }},
        {"destroyed", [](ZombieSoldierController& soldier) { soldier.Object().Destroy(); }},
    };
    for (const auto& [end, endIt] : ends) {
        SCOPED_TRACE(end);
        Restart();
        StartQuietMatch();
        NoWaves();
        Step(5);
        const int frameCallbacks = FrameCallbacks(), tickCallbacks = TickCallbacks();

        const Handle<SceneObject> room = QuietRoom();
        const Handle<ZombieSoldierController> soldier = LetOneOut(room);
        ASSERT_TRUE(soldier);
        ASSERT_TRUE(WaitUntil([&] { return TickCallbacks() > tickCallbacks; }, 15)) << "it beats on the door";
        // Now it tramples the room on its way to the digging tower, and turns as it walks.
        BreakDoor(room);
        Step();
        EXPECT_EQ(FrameCallbacks(), frameCallbacks + 3);
        EXPECT_EQ(soldier->m_corruptedTowerList, TowerManager::Instance().GetTowers(room));

        soldier->ChooseNextTarget();
        endIt(*soldier);
        const Vec2 where = soldier ? soldier->Position() : Vec2(0);
        Step(3);
        EXPECT_EQ(FrameCallbacks(), frameCallbacks);
        EXPECT_EQ(TickCallbacks(), tickCallbacks);
        if (soldier) {
            EXPECT_THAT(soldier->m_corruptedTowerList, IsEmpty());
            EXPECT_FALSE(soldier->m_aiPath->IsEnabled());
            EXPECT_EQ(soldier->Position(), where);
        }
    }
}

TEST_F(Soldiers, ReachTheDiggingTowerOfARoomWhoseDoorHasFallen) {
    StartQuietMatch();
    NoWaves();
    std::vector<Handle<SceneObject>> rooms;
    for (const Handle<RobotController>& robot : Match().m_robots) {
        if (robot->GetRoom() != Boss().GetRoom()) rooms.push_back(robot->GetRoom());
    }
    const Handle<SceneObject> broken = rooms[0];
    const Handle<DiggingTower> next = DiggingOf(broken);
    Match().digTowersQueue.push_front(next);
    BreakDoor(broken);
    const Handle<ZombieSoldierController> soldier = LetOneOut(rooms[1]);
    ASSERT_TRUE(soldier);
    const EventLog log{DestroyRobotRoom};

    // The room that the boss goes for next has no door, so it makes for the digging tower itself.
    soldier->ChooseNextTarget();
    Step(2);
    EXPECT_EQ(soldier->m_tower, next);
    EXPECT_EQ(soldier->m_aiPath->endReachedDistance, KelmAIPath::DiggingStopDistance);
    ASSERT_TRUE(WaitUntil([&] { return !log.posts.empty(); }, 30));
    EXPECT_EQ(log.posts.front().args.Text(0), broken->name);
    EXPECT_FALSE(next);
}

// A hit names the soldier that it is for; the room's alarm ends only when the last soldier sent against it has died.
TEST_F(Soldiers, AHitReachesOnlyTheSoldierItNamesAndTheLastOfARoomToDieEndsItsAlarm) {
    StartQuietMatch();
    NoWaves();
    const Handle<SceneObject> room = QuietRoom();
    const Handle<ZombieSoldierController> first = LetOneOut(room);
    ASSERT_TRUE(first);
    LetOneOut(room);
    ASSERT_TRUE(WaitUntil([] { return OnTheField().size() == 2; }, 5));
    const Handle<ZombieSoldierController> second = OnTheField()[1];
    const float full = first->blood;
    const auto hit = [](int harm, AttackObject meantFor, const auto& name) {
        EventManager::Instance().PostEvent(GunAttack, {harm, meantFor, name, TowerType::GunTower});
    };
    const auto bloods = [&] { return std::pair(first->blood, second->blood); };

    hit(10, AttackObject::ZombieBoss, first->GetName());
    EXPECT_EQ(bloods(), std::pair(full, full)) << "a hit meant for the boss";
    hit(10, AttackObject::ZombieSolider, std::string());
    EXPECT_EQ(bloods(), std::pair(full, full)) << "an empty name is nobody's";
    hit(10, AttackObject::ZombieSolider, first->GetName());
    EXPECT_EQ(bloods(), std::pair(full - 10, full));
    hit(10, AttackObject::ZombieSolider, 0);
    EXPECT_EQ(bloods(), std::pair(full - 20, full - 10)) << "a hit without a name is everybody's";

    const EventLog alarmEnds{ZombieSoliderStopAttack};
    hit(1000, AttackObject::ZombieSolider, first->GetName());
    EXPECT_TRUE(first->GetIsDeath());
    hit(1000, AttackObject::ZombieSolider, first->GetName());
    ASSERT_TRUE(WaitUntil([] { return OnTheField().size() == 1; }));
    EXPECT_THAT(alarmEnds.posts, IsEmpty());

    hit(1000, AttackObject::ZombieSolider, second->GetName());
    ASSERT_TRUE(WaitUntil([] { return OnTheField().empty(); }));
    ASSERT_THAT(alarmEnds.posts, SizeIs(1));
    EXPECT_EQ(alarmEnds.posts[0].args.Text(0), room->name);
    EXPECT_EQ(alarmEnds.posts[0].args.Int(2), 1);
}

}  // namespace
}  // namespace game
