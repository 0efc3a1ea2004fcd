#pragma once

#include "robots/BaseRobotAI.h"
#include "robots/strategies/RobotPlan.h"

namespace game {

// A strategy that follows a plan: two seconds after the robot has settled, the first stage and the all-state goals
// begin. Each stage hands over to the next when its goals are met, and the last one stays.
class PlannedRobotAI : public BaseRobotAI {
public:
    // The machine tells its states apart by class, so each position in a plan has a class of its own.
    class Stage : public RobotState {
    public:
        Stage(plan::Goals stageGoals, const std::type_info* nextStage)
            : goals(std::move(stageGoals)), next(nextStage) {}

        std::unique_ptr<RobotBehaviourCollection> GetCollection() override;
        void onCollectionComplete(FSMCore& fsm) override;
        bool IsLast() const { return next == nullptr; }

    private:
        plan::Goals goals;
        const std::type_info* next;
    };
    // clang-format off
    struct Stage1 : Stage { using Stage::Stage; };
    struct Stage2 : Stage { using Stage::Stage; };
    struct Stage3 : Stage { using Stage::Stage; };
    struct Stage4 : Stage { using Stage::Stage; };
    struct Stage5 : Stage { using Stage::Stage; };
    // clang-format on

    // One to five stages.
    virtual plan::RobotPlan Plan() const = 0;

    void onInit(CFSM& machine) override;
    std::unique_ptr<RobotBehaviourCollection> GetAllStateCollcetion() override;
    void onBegin(CFSM& machine) override;
};

}  // namespace game
