/*
 * Plays robots' plans in a match under simulated time and judges them by what they leave behind:
 * tower levels, coins and door repairs. Prepare seats a robot, fills its purse and assigns the
 * plan, and Begin sets the plan going; tests that must change the room or the purse first call
 * them apart, the others use Follow. Finishes then waits until the last stage is complete, and the
 * checks depend on the purse changing through the plan alone, so several tests remove the tower
 * that earns income.
 */
#include "battle/map/DoorPos.h"
#include "core/events/EventManager.h"
#include "core/time/TimeManager.h"
#include "data/DataManager.h"
#include "robots/RobotAIHelper.h"
#include "robots/RobotMatch.h"
#include "robots/debug/RobotAIDebugger.h"
#include "robots/goals/RobotBuildBehaviour.h"
#include "robots/machine/RobotState.h"

namespace game {
namespace {

using plan::All, plan::Goals, plan::Raise, plan::RaiseBest, plan::RepairDoor, plan::RobotPlan;
using enum TowerType;
using testing::ElementsAre;

constexpr int Plenty = 10'000'000;

struct TestStrategy : PlannedRobotAI {
    explicit TestStrategy(RobotPlan given) : own(std::move(given)) {}
    RobotPlan Plan() const override { return own; }

    RobotPlan own;
};

// One rich robot follows the test's plan; the others do nothing.
class RobotGoals : public RobotMatch {
protected:
    void Prepare(std::vector<Goals> stages, Goals allState = {}) {
        SeatIdleRobots(1);
        robot = Robots().front();
        room = robot->GetRoom();
        robot->m_coins = robot->m_electric = Plenty;
        Assign(*robot, std::make_unique<TestStrategy>(RobotPlan{std::move(stages), std::move(allState)}));
    }
    void Begin() { robot->robotAI->onBegin(*robot->cFSM); }
    void Follow(std::vector<Goals> stages, Goals allState = {}) {
        Prepare(std::move(stages), std::move(allState));
        Begin();
    }

    // There is no stage until the start delay is over, hence the null check first. Running out of
    // time returns false, which one test below expects.
    bool Finishes(float seconds) {
        return WaitUntil(
            [&] { return StageOf(*robot) && StageOf(*robot)->IsLast() && StageOf(*robot)->collection()->isComplete(); },
            seconds);
    }
    // The levels keep the order in which the tower manager lists the towers, and the tests compare
    // that order too.
    std::vector<int> Levels(TowerType type) const {
        std::vector<int> levels;
        for (const auto& tower : TowerManager::Instance().GetTowers(type, room)) levels.push_back(tower->level);
        return levels;
    }
    void Kill() { EventManager::Instance().PostEvent(GameEventType::DestroyRobotRoom, {room->name}); }
    void WatchRepairs() {
        const auto note = [this] { repairTicks.push_back(TimeManager::Instance().Times()); };
        EventManager::Instance().RegisterEvent(GameEventType::FixDoor, {WholeRun(), note});
    }

    Handle<RobotController> robot;
    Handle<SceneObject> room;
    std::vector<int> repairTicks;
};

TEST_F(RobotGoals, BuildingStartsAfterTwoSecondsNearestTheDoorAndIsPaidFor) {
    Follow({{{plan::Build(GunTower)}}});
    const Vec2 door = robot->GetDoor()->doorPos->endPos;
    const auto toDoor = [&](Vec2 cell) { return Distance(cell, door); };
    // This has to be measured before the gun is built, because the gun takes its cell off the free
    // ones.
    const float nearest = toDoor(std::ranges::min(FreeCells(*robot), {}, toDoor));
    Wait(1.9f);
    EXPECT_EQ(StageOf(*robot), nullptr);
    ASSERT_TRUE(WaitUntil([&] { return robot->GetMiscData("inBuilding", false); }));

    const int price = DataManager::Instance().GetDefaultPay(GunTower).Coins();
    robot->GetTowers(DigTower).front()->ReturnPool();  // no more income
    // The order is already placed here and the purse is read afterwards, so the check below also
    // shows that payment comes with the tower and not with the order.
    const int before = robot->Coins();
    Step(2);
    const auto gun = robot->GetTowers(GunTower).at(0);
    EXPECT_EQ(robot->Coins(), before - price);
    EXPECT_FLOAT_EQ(toDoor(gun->Position()), nearest);
    EXPECT_THAT(robot->m_canBuilds, testing::Contains(gun->Position())) << "the cells it chose from";
    // The list was drawn up while the gun's cell was still free, so it holds one cell more than
    // are free now.
    EXPECT_EQ(robot->m_canBuilds.size(), FreeCells(*robot).size() + 1);
    EXPECT_EQ(RobotAIHelper::Instance().FindRobotHasTower(gun), robot);

    // With one coin less than the price, the goal has its gun but cannot pay for a second, and the
    // sequence stays at step 0.
    robot->m_coins = price - 1;
    Wait(3);
    EXPECT_EQ(StageOf(*robot)->collection()->curSeq()->StepIndex(), 0)
        << "a met goal waits until one more is affordable";
}

TEST_F(RobotGoals, AnOrderThatNeverArrivesLapsesUnpaidAndTheGoalsGoOn) {
    Prepare({{{plan::Build(GunTower)}}});
    robot->GetTowers(DigTower).front()->ReturnPool();  // no more income
    const int coins = robot->Coins();
    // An order of a kind that the registry cannot make: it is taken, and nothing ever comes of it.
    RobotState host;
    host.robot = robot;
    const auto lost = RobotBehaviour::Create<RobotBuildBehaviour>(host, {static_cast<TowerType>(106), 1});
    // The goal is acted by hand, outside the robot's plan. It leaves the robot marked as building,
    // just as an order of the plan would.
    lost->DoBehaviour(nullptr);
    ASSERT_TRUE(robot->GetMiscData("inBuilding", false));

    Begin();
    // 2.5 seconds is beyond the start delay, so the stage is on and the lost order is all that
    // holds back the gun.
    Wait(2.5f);
    ASSERT_NE(StageOf(*robot), nullptr);
    EXPECT_TRUE(robot->GetTowers(GunTower).empty()) << "one order at a time";
    ASSERT_TRUE(WaitUntil([&] { return robot->GetTowers(GunTower).size() == 1; }, 5));
    // One gun is paid for and nothing else: the lost order costs no coins, and its counter stays
    // at 0.
    EXPECT_EQ(robot->Coins(), coins - DataManager::Instance().GetDefaultPay(GunTower).Coins());
    EXPECT_EQ(lost->buildCounter, 0);
    EXPECT_TRUE(Finishes(1));
}

TEST_F(RobotGoals, TheStartDelayStandsStillWhileTheGameIsPaused) {
    Follow({Goals{}});
    Time::SetScale(0);
    // Five seconds would be more than enough for the delay if it ran on unscaled time.
    Wait(5);
    EXPECT_EQ(StageOf(*robot), nullptr);
    Time::SetScale(1);
    EXPECT_TRUE(WaitUntil([&] { return StageOf(*robot) != nullptr; }, 2.5f));
}

TEST_F(RobotGoals, TheDebuggerMirrorsThePurseTheStageAndTheGoalAtHand) {
    Follow({{{plan::Build(GunTower)}}});
    robot->GetTowers(DigTower).front()->ReturnPool();
    robot->m_coins = 0;
    const auto debugger = robot->Object().Get<RobotAIDebugger>();
    const auto shown = [&] {
        const auto& info = debugger->CurBehaviourInfo;
        // The list is not cut when fewer lines are written. GetIndex tells how many belong to the
        // current state, and what follows is left from earlier.
        return std::vector(info.info_list.begin(), info.info_list.begin() + info.GetIndex());
    };
    ASSERT_TRUE(WaitUntil([&] { return StageOf(*robot) != nullptr; }));
    // The debugger needs a step after the change before its copy is up to date.
    Step();
    EXPECT_EQ(debugger->CurState, "Stage1");
    // The stage has just begun, and the collection draws no sequence until its first second has
    // passed.
    EXPECT_THAT(shown(), ElementsAre("Null Sequence!"));

    Wait(1);
    EXPECT_THAT(shown(), ElementsAre("建造行为 =>", "建造类型:GunTower", "需建造数量:1", "当前建造数量:0"));
    // With an empty purse the goal stays at hand with a count of 0, which keeps these lines from
    // changing while they are compared.
    EXPECT_EQ(debugger->Coin, 0);

    robot->m_coins = Plenty;
    ASSERT_TRUE(Finishes(5));
    Step();
    EXPECT_THAT(shown(), ElementsAre("Null Behaviour!"));
    EXPECT_EQ(debugger->CurBehaviourInfo.info_list.size(), 4u) << "older lines stay behind the current one";
}

TEST_F(RobotGoals, TheHighestGunIsRaisedFirstAndTheDoorAlwaysOnce) {
    // RaiseBest works on the same gun both times, taking it to 3 and then to 4. The second stage
    // wants three guns of level 2; the best one is past that, so the other two are raised and the
    // result is 4, 2, 2.
    Follow({{{plan::Build(GunTower, 3), RaiseBest(GunTower, 3), RaiseBest(GunTower, 4), Raise(DoorTower, 1)}},
            {{Raise(GunTower, 2, 3)}}});
    ASSERT_TRUE(Finishes(20));
    EXPECT_THAT(Levels(GunTower), ElementsAre(4, 2, 2));
    // The door ends at level 2 although the goal asks for 1, because a goal that is already met
    // still acts once.
    EXPECT_THAT(Levels(DoorTower), ElementsAre(2));
}

TEST_F(RobotGoals, RaisingStopsAtAMissingPrerequisiteAndAtTheLastRow) {
    const DataManager& data = DataManager::Instance();
    // Both limits are read from the data tables, so the test follows them when they change.
    // topDoor ends at the last row there is, and gunWithoutGenerator at the last level before a
    // row whose Upgrade is above zero. The gun loop relies on such a row existing.
    int topDoor = 1, gunWithoutGenerator = 1;
    while (data.GetDoorByLevel(topDoor + 1)) ++topDoor;
    while (data.GetGunByLevel(GunTower, gunWithoutGenerator + 1)->Upgrade <= 0) ++gunWithoutGenerator;

    Follow({{{plan::Build(GunTower), Raise(GunTower, 99)},
             {Raise(DoorTower, 99)},
             {plan::Build(TrapTower), Raise(TrapTower, 2)}}});
    // Not finishing is the expected outcome, since each of the three sequences gets stuck. They
    // belong to one stage, so the levels below also show that one stuck sequence does not keep the
    // others from getting as far as they can.
    EXPECT_FALSE(Finishes(100));
    EXPECT_THAT(Levels(GunTower), ElementsAre(gunWithoutGenerator));
    EXPECT_THAT(Levels(DoorTower), ElementsAre(topDoor));
    EXPECT_THAT(Levels(TrapTower), ElementsAre(1));
}

TEST_F(RobotGoals, AFullRoomCostsNothingAndATrampledTowerIsForgotten) {
    Prepare({{{plan::Build(GunTower, 3)}}, {{Raise(GunTower, 2, All)}}});
    // Two cells are left for three guns. This must happen before Begin, or the robot could build
    // on cells that are about to be taken.
    LeaveFree(*robot, 2);
    robot->GetTowers(DigTower).front()->ReturnPool();
    robot->m_coins = Plenty;
    Begin();
    Wait(8);
    const DataManager& data = DataManager::Instance();
    EXPECT_THAT(Levels(GunTower), ElementsAre(1, 1));
    // Attempts in the full room go on during these eight seconds and take no coins. Both guns are
    // still at level 1, so the second stage has not started.
    EXPECT_EQ(robot->Coins(), Plenty - 2 * data.GetDefaultPay(GunTower).Coins());

    // Removing a gun frees a cell, and the third gun goes there. The goal counts guns built, not
    // guns standing: three are paid for, two remain, and those two are raised.
    TowerManager::Instance().DestroyTower(room, robot->GetTowers(GunTower).front());
    ASSERT_TRUE(Finishes(8));
    EXPECT_THAT(Levels(GunTower), ElementsAre(2, 2));
    EXPECT_EQ(robot->Coins(),
              Plenty - 3 * data.GetDefaultPay(GunTower).Coins() - 2 * data.GetLevelUpPay(GunTower, 2).Coins());
}

TEST_F(RobotGoals, TheDoorIsRepairedBelowHalfInFivePulsesAndThenNotForAMinute) {
    // The repair is given as the goals that run beside the stages, so the single empty stage does
    // not hold it up.
    Follow({Goals{}}, {{RepairDoor}});
    WatchRepairs();
    const auto door = robot->GetDoor();
    const float half = static_cast<float>(door->GetMaxBlood()) / 2;
    // Exactly half is not yet low enough; the repair starts below it.
    door->blood = half;
    Wait(5);
    EXPECT_THAT(repairTicks, ElementsAre());

    door->blood = half - 1;
    Wait(7);
    ASSERT_FALSE(repairTicks.empty());
    const int first = repairTicks.front();
    EXPECT_EQ(first % 10, 0);
    // Five pulses, nine ticks apart, span 36 ticks.
    EXPECT_THAT(repairTicks, ElementsAre(first, first + 9, first + 18, first + 27, first + 36));
    // The five pulses together restore half of the maximum, a tenth each. With a maximum of 100
    // the door goes from 49 to 99.
    EXPECT_NEAR(door->blood, 2 * half - 1, 0.01f);

    door->blood = 1;
    ASSERT_TRUE(WaitUntil([&] { return repairTicks.size() > 5; }, 60));
    // The wait is measured from the first pulse of the first repair to the first pulse of the
    // second. Two neighbouring values are allowed, ten ticks apart.
    EXPECT_THAT(repairTicks[5] - first, testing::AnyOf(540, 550));
}

enum class Pending { StartTimer, Build, Repair };

class RobotDeath : public RobotGoals, public testing::WithParamInterface<Pending> {};

// Kills the robot while one thing is still pending: the start delay, an ordered gun or a repair in
// progress. For the start delay nothing has to be waited for, as Follow has only just begun it.
TEST_P(RobotDeath, LeavesNothingBehind) {
    Follow({{{plan::Build(GunTower)}}}, {{RepairDoor}});
    WatchRepairs();
    if (GetParam() == Pending::Build) {
        ASSERT_TRUE(WaitUntil([&] { return robot->GetMiscData("inBuilding", false); }));
    } else if (GetParam() == Pending::Repair) {
        robot->GetDoor()->blood = 1;
        ASSERT_TRUE(WaitUntil([&] { return !repairTicks.empty(); }));
    }
    // The towers are counted in the whole scene, so a gun that arrived after its owner's death
    // would be found wherever it stood.
    const auto towerCount = [] { return Scene::Root().GetAllInChildren<BaseTower>().size(); };
    const size_t towers = towerCount(), repairs = repairTicks.size();
    const int ticking = TimeManager::Instance().TimeEventCount();

    Kill();
    // The handle turns false once the robot is gone, and from here on the test must not reach
    // through it.
    ASSERT_FALSE(robot);
    Wait(5);
    EXPECT_EQ(towerCount(), towers);
    EXPECT_EQ(repairTicks.size(), repairs);
    // The comparison counts as 1 or 0. A running repair holds one time event, which must go with
    // the robot; in the other two cases the number stays the same.
    EXPECT_EQ(TimeManager::Instance().TimeEventCount(), ticking - (GetParam() == Pending::Repair));
}

INSTANTIATE_TEST_SUITE_P(With, RobotDeath, testing::Values(Pending::StartTimer, Pending::Build, Pending::Repair));

}  // namespace
}  // namespace game
