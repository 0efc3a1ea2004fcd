/*
 * Turns a strategy's plan into a running state machine. onInit makes one state for each stage,
 * each knowing the class of its successor, and onBegin enters the first after a delay and starts
 * the all-state goals. A stage's goals become behaviours when GetCollection is called, and
 * onCollectionComplete moves on to the successor. Plan() is called once for the stages and again
 * for the all-state goals, so it should give the same plan each time.
 */
#include "robots/strategies/PlannedRobotAI.h"

#include "battle/characters/RobotController.h"
#include "core/time/TickTimer.h"
#include "robots/goals/RobotBuildBehaviour.h"
#include "robots/goals/RobotConditions.h"
#include "robots/goals/RobotLvUpBehaviour.h"
#include "robots/goals/RobotRepairDoorBehaviour.h"

namespace game {
namespace {

constexpr float StartDelay = 2;

// All gives the number of towers owned at this moment, which may be 0. The upper end of
// Random::Range is left out, hence the + 1: Between(3, 5) asks for Range(3, 6) and gets 3, 4 or 5.
int Resolve(const plan::Goal& goal, const RobotState& host) {
    const plan::Count& count = goal.count;
    if (count.all) return static_cast<int>(host.robot->GetTowers(goal.type).size());
    return count.least == count.most ? count.least : Random::Range(count.least, count.most + 1);
}

template <class Behaviour, class... Guards>
std::shared_ptr<RobotBehaviour> Guarded(RobotState& host, const RobotBehaviour::Parameters& ps) {
    return RobotBehaviour::Create<Behaviour>(host, ps)->SetConditions({std::make_shared<Guards>()...});
}

std::shared_ptr<RobotBehaviour> MakeBehaviour(const plan::Goal& goal, RobotState& host) {
    switch (goal.kind) {
        case plan::Goal::Kind::Build:
            return Guarded<RobotBuildBehaviour, RobotBuildCondition>(host, {goal.type, Resolve(goal, host)});
        case plan::Goal::Kind::Raise:
            return Guarded<RobotLvUpBehaviour, RobotLvUpResCondition, RobotLvUpBuildingCondition>(
                host, {goal.type, Resolve(goal, host), goal.level, goal.highestFirst});
        // A door repair needs nothing from the goal; its type and count are ignored.
        default: return Guarded<RobotRepairDoorBehaviour, RobotRepairDoorCondition>(host, {});
    }
}

std::unique_ptr<RobotBehaviourCollection> MakeCollection(const plan::Goals& goals, RobotState& host,
                                                         const FSMCore& machine) {
    RobotBehaviourCollection::Sequences sequences;
    for (const plan::Sequence& sequence : goals) {
        std::vector<std::shared_ptr<RobotBehaviour>> behaviours;
        // Counts are settled here for the whole collection, so an All late in a sequence does not
        // include towers that the goals before it build.
        for (const plan::Goal& goal : sequence) behaviours.push_back(MakeBehaviour(goal, host));
        sequences.push_back(RobotBahaviourSequence::Create(std::move(behaviours)));
    }
    return RobotBehaviourCollection::Create(machine, sequences);
}

// Gives the stages, in order, to the listed classes.
template <class First, class... Rest>
void AddStages(CFSM& machine, std::span<const plan::Goals> stages) {
    // The closing nullptr keeps the array from being empty for the last class, and gives that
    // class no successor.
    const std::type_info* following[] = {&typeid(Rest)..., nullptr};
    // With four stages, Stage1 to Stage3 point to Stage2 to Stage4, Stage4 gets null and Stage5 is
    // not added. An empty plan is not allowed, since front() needs a stage.
    const bool last = stages.size() == 1;
    machine.AddState(std::make_unique<First>(stages.front(), last ? nullptr : following[0]));
    // Ends the recursion at compile time, as AddStages needs at least one class.
    if constexpr (sizeof...(Rest) > 0) {
        if (!last) AddStages<Rest...>(machine, stages.subspan(1));
    }
}

}  // namespace

std::unique_ptr<RobotBehaviourCollection> PlannedRobotAI::Stage::GetCollection() {
    return MakeCollection(goals, *this, *machine);
}

void PlannedRobotAI::Stage::onCollectionComplete(FSMCore& fsm) {
    if (next) fsm.SwitchState(*next);
}

void PlannedRobotAI::onInit(CFSM& machine) {
    // The plan is a temporary that lives until this statement ends; that is enough, because each
    // stage copies its goals.
    AddStages<Stage1, Stage2, Stage3, Stage4, Stage5>(machine, Plan().stages);
}

std::unique_ptr<RobotBehaviourCollection> PlannedRobotAI::GetAllStateCollcetion() {
    // EmptyState stands in as host because these goals belong to no single stage and run on while
    // the stages change.
    return MakeCollection(Plan().allState, *cFSM->GetState<EmptyState>(), *cFSM);
}

void PlannedRobotAI::onBegin(CFSM& machine) {
    // The timer ends with the strategy, which outlasts a dead robot until the end of that frame.
    const auto start = [this, &machine, robot = machine.GetState<EmptyState>()->robot] {
        if (!robot) return;
        machine.SwitchState<Stage1>();
        BeginAllStateCollection();
    };
    TickTimer::ApplyTimer(StartDelay, {this, start});
}

}  // namespace game
