/*
 * Tests the robots' goals and their state machine without a battle. Small goals and states write
 * letters into a shared trace, so one string shows who acted, how often and in what order. Goals
 * are strung into sequences, and sequences into a collection that Tick drives by elapsed time;
 * some tests step a sequence directly to leave time out of it.
 */
#include <gmock/gmock.h>

#include <set>

#include "robots/BaseRobotAI.h"
#include "robots/goals/RobotBehaviour.h"
#include "robots/goals/RobotBuildBehaviour.h"
#include "robots/strategies/PlannedRobotAI.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class GoalEngine : public EngineTest {
protected:
    // Writes its letter into the trace whenever it acts, and is complete after that many acts.
    struct Note : RobotBehaviour {
        // The parameters arrive by position as std::any, and any_cast throws unless the stored
        // type matches exactly. Goal must therefore pass a std::string*, a char and an int in this
        // order.
        void onCreate(const Parameters& ps) override {
            trace = std::any_cast<std::string*>(ps.at(0));
            letter = std::any_cast<char>(ps.at(1));
            left = std::any_cast<int>(ps.at(2));
        }
        void DoBehaviour(RobotState*) override {
            *trace += letter;
            --left;
        }
        // A goal made with zero acts is complete before it has acted at all.
        bool isComplete() const override { return left <= 0; }

        std::string* trace = nullptr;
        char letter = 0;
        int left = 0;
    };

    struct Gate : RobotCondition {
        bool FitCondition(RobotBehaviour&) override {
            // The count shows whether a guard was reached, not just how it answered.
            ++asked;
            return open;
        }

        bool open = true;
        int asked = 0;
    };

    std::shared_ptr<RobotBehaviour> Goal(char letter, int acts = 1) {
        return RobotBehaviour::Create<Note>(host, {&trace, letter, acts});
    }
    static auto Sequence(std::vector<std::shared_ptr<RobotBehaviour>> goals) {
        return RobotBahaviourSequence::Create(std::move(goals));
    }

    CFSM machine;
    RobotState host;
    std::string trace;
};

TEST_F(GoalEngine, ACollectionMakesOneStepASecondAndCarriesTheRestOver) {
    const auto goals = RobotBehaviourCollection::Create(machine, {Sequence({Goal('a', 99)})});
    // Time that passes before Begin neither makes a step nor is saved up.
    goals->Tick(1);
    EXPECT_EQ(trace, "");

    goals->Begin();
    // The numbers are running totals of steps. The first three ticks add up to 1 second and give
    // one step. The 2.5 seconds then give one step, not two, and leave 1.5; the next tick of 0
    // takes another second from that, leaving 0.5, which is too little until the last tick adds
    // 0.5. Quarters and halves are exact in a float, so the sums meet 1 precisely.
    for (const auto& [seconds, steps] :
         {std::pair{0.25f, 0u}, {0.5f, 0}, {0.25f, 1}, {2.5f, 2}, {0, 3}, {0, 3}, {0.5f, 4}}) {
        goals->Tick(seconds);
        EXPECT_EQ(trace.size(), steps);
    }
}

TEST_F(GoalEngine, AGoalThatIsMetStillWaitsForItsGuardsAndHoldsUpItsSequence) {
    const auto first = std::make_shared<Gate>(), second = std::make_shared<Gate>();
    const auto sequence = Sequence({Goal('a', 0)->SetConditions({first})->SetConditions({second}), Goal('b', 2)});
    first->open = false;
    sequence->DoSequence(nullptr);
    EXPECT_EQ(sequence->StepIndex(), 0);
    // Guards are asked in the order they were added, and the first refusal ends the asking.
    EXPECT_EQ(second->asked, 0);

    first->open = true;
    for (int i = 0; i < 5; ++i) sequence->DoSequence(nullptr);
    // The goal needs no acts, yet it acts once before the sequence moves on to the two acts of b.
    // The calls left over after that do nothing.
    EXPECT_EQ(trace, "abb");
    EXPECT_EQ(second->asked, 1);
    EXPECT_EQ(sequence->curBehaviour(), nullptr);
}

TEST_F(GoalEngine, SequencesInterleaveAndTheCollectionEndsWithItsLastStep) {
    const auto repeated = Sequence({Goal('a', 10)});
    // One sequence is listed twice. It still has just ten acts to give, so the collection takes 10
    // + 10 = 20 steps rather than 30.
    const auto goals = RobotBehaviourCollection::Create(machine, {repeated, Sequence({Goal('b', 10)}), repeated});
    const auto stepsToComplete = [&] {
        int steps = 0;
        // The limit of 99 ends the loop if the collection never completes.
        for (goals->Begin(); !goals->isComplete() && steps < 99; ++steps) goals->Tick(1);
        return steps;
    };
    EXPECT_FALSE(goals->isComplete());
    EXPECT_EQ(stepsToComplete(), 20);
    EXPECT_TRUE(trace.find("ab") != trace.npos && trace.find("ba") != trace.npos) << trace;
    // Beginning again does not reset the goals. Three listings take two steps because the repeated
    // sequence is dropped as one.
    EXPECT_EQ(stepsToComplete(), 2) << "finished sequences are drawn once more and dropped";
    EXPECT_EQ(trace.size(), 20);
}

TEST_F(GoalEngine, ACountBetweenTwoNumbersIsDrawnAnewAtEachEntryAndTakesBothEnds) {
    PlannedRobotAI::Stage stage({{plan::Build(TowerType::GunTower, plan::Between(5, 10))}}, nullptr);
    stage.BindRobot(machine);
    std::set<int> drawn;
    // With fair draws, a given one of the six counts is missed 200 times in a row with a chance of
    // about (5/6)^200, far below one in a trillion, so the check of the full set does not fail by
    // bad luck.
    for (int entry = 0; entry < 200; ++entry) {
        const auto goals = stage.GetCollection();
        goals->Begin();
        // The cast to a reference throws if the current goal is of another class.
        drawn.insert(dynamic_cast<RobotBuildBehaviour&>(*goals->RandomSequence()->curBehaviour()).buildCount);
    }
    EXPECT_THAT(drawn, ElementsAre(5, 6, 7, 8, 9, 10));
}

// The machine finds its states by class, and the letter as a template argument makes Traced<'a'>
// and Traced<'b'> two classes. The "!" is written when the machine already names this state as the
// current one during Enter.
template <char Letter>
struct Traced : FSMState {
    explicit Traced(std::string& into) : trace(into) {}
    void Enter(FSMCore& fsm) override { trace += fmt::format("+{}{}", Letter, fsm.CurState() == this ? "!" : ""); }
    void Stay(FSMCore&, float) override { trace += Letter; }
    void Exit(FSMCore&) override { trace += fmt::format("-{}", Letter); }

    std::string& trace;
};

TEST_F(GoalEngine, TheMachineSwitchesByClassAndReportsMisuse) {
    std::string ignored;
    machine.AddState(std::make_unique<Traced<'a'>>(trace));
    machine.AddState(std::make_unique<Traced<'b'>>(trace));
    // This second state of the same class must be turned away. If it took the first one's place,
    // its letters would go to ignored and be missing from the trace.
    machine.AddState(std::make_unique<Traced<'b'>>(ignored));
    machine.TickTime(1);
    machine.SwitchState<Traced<'a'>>();
    machine.SwitchState<Traced<'b'>>();
    machine.SwitchState<Traced<'b'>>();
    machine.SwitchState<RobotState>();
    machine.TickTime(1);
    // The tick before the first switch leaves no mark. A switch from b to b exits and enters
    // again, and only there does "!" appear, so the current state changes after Enter has run. The
    // switch to an unregistered class leaves b in place, and b gets the last tick.
    EXPECT_EQ(trace, "+a-a+b-b+b!b");
    EXPECT_EQ(machine.GetState<RobotState>(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("FSMCore Add Error : Repeat State by Type "),
                                          "Can't Find FSM State by Type = RobotState"));
}

}  // namespace
}  // namespace game
