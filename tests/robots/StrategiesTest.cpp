/*
 * Plays robot strategies in real matches and checks that each kind, at each map level, works
 * through its plan in a room as small as the table states, and that successive matches deal the
 * kinds out in turn. The parameterised test seats idle robots, clutters the rooms of four of them,
 * gives each of the four its own strategy and steps the engine until HasFinished holds for them or
 * the frame limit is reached. Status is there to explain a robot that did not finish.
 */
#include "core/utils/TypeName.h"
#include "robots/RobotAIHelper.h"
#include "robots/RobotMatch.h"
#include "robots/debug/RobotAIDebugger.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr std::array Kinds{"DefenceRobotAI", "AttackRobotAI", "ProductRobotAI", "BalanceRobotAI"};

// typeid on a reference to a polymorphic object yields its dynamic type, so the result names the
// concrete strategy.
std::string NameOf(const BaseRobotAI& strategy) {
    return TypeName(typeid(strategy));
}

// smallestRoom includes the four cells under the digging tower. The suffix completes both the
// strategy's name and the test's.
struct Level {
    const char* suffix;
    int mapId;
    size_t smallestRoom;
};

class Strategies : public RobotMatch, public testing::WithParamInterface<Level> {
protected:
    static bool HasFinished(RobotController& robot) {
        const auto* stage = StageOf(robot);
        if (!stage || !stage->IsLast() || !stage->collection()->isComplete()) return false;
        // A complete last stage is not enough: the robot must also have the tower type that ends
        // each planned sequence. A strategy that is no PlannedRobotAI makes this cast throw.
        for (const auto& sequence : dynamic_cast<PlannedRobotAI&>(*robot.robotAI).Plan().allState) {
            if (!robot.ContainTower(sequence.back().type, 1)) return false;
        }
        return true;
    }

    static std::string Status(const RobotController& robot) {
        const auto debugger = robot.Object().Get<RobotAIDebugger>();
        const auto& info = debugger->CurBehaviourInfo;
        return fmt::format("{} in {}: {}", NameOf(*robot.robotAI), debugger->CurState,
                           fmt::join(std::span(info.info_list).first(info.GetIndex()), " "));
    }
};

TEST_P(Strategies, MeetAllTheirGoalsOnTheirOwnIncomeInTheSmallestRoom) {
    constexpr size_t CellsUnderTheDiggingTower = 4;
    constexpr float LongestFrame = 0.1f;
    constexpr int FrameLimit = 30000;

    SeatIdleRobots(GetParam().mapId);
    const auto tested = std::span(Robots()).first(Kinds.size());
    for (size_t i = 0; i < Kinds.size(); ++i) {
        RobotController& robot = *tested[i];
        // For a smallestRoom of 17 this leaves 17 - 4 = 13 free cells. It has to come before
        // onBegin, so that the strategy starts in the cluttered room.
        LeaveFree(robot, GetParam().smallestRoom - CellsUnderTheDiggingTower);
        Assign(robot, MakeStrategy(Kinds[i] + std::string(GetParam().suffix)));
        robot.robotAI->onBegin(*robot.cFSM);
    }

    const auto finished = [](const auto& robot) { return HasFinished(*robot); };
    // At most 30000 frames of 0.1 s, or 3000 s, which stays well within the 99999 s countdown. The
    // goals are checked once per 100 frames.
    for (int frame = 0; frame < FrameLimit && !std::ranges::all_of(tested, finished); frame += 100) {
        for (int i = 0; i < 100; ++i) engine->Step(LongestFrame);
    }

    for (const auto& robot : tested) {
        EXPECT_TRUE(HasFinished(*robot)) << Status(*robot);
        // Two towers are left out because they do not take one cell each; the digging tower's four
        // cells are added below instead. On a floor of 20, 3 clutter towers + 4 + 13 free cells
        // make 20, and each tower built later moves one cell from free to built.
        const size_t built = TowerManager::Instance().GetTowers(robot->GetRoom()).size() - 2;
        const size_t floor = MapManager::Instance()->GetRoomFloor(robot->GetRoom()).size();
        EXPECT_EQ(built + CellsUnderTheDiggingTower + FreeCells(*robot).size(), floor) << "each tower takes one cell";
    }
}

INSTANTIATE_TEST_SUITE_P(ByMap, Strategies,
                         testing::Values(Level{"", 1, 17}, Level{"_Lv1", 1, 17}, Level{"_Lv2", 2, 16},
                                         Level{"_Lv3", 3, 17}, Level{"_Lv4", 4, 21}, Level{"_Lv5", 5, 24}),
                         [](const auto& info) { return std::string("Kinds") + info.param.suffix; });

TEST_F(RobotMatch, KindsTakeTurnsAcrossMatchesAtTheMapsLevel) {
    const auto dealt = [this](int mapId) {
        LoadMatch(mapId);
        std::vector<std::string> names;
        for (const auto& robot : Robots()) names.push_back(NameOf(*robot->robotAI));
        // The match has to be running before it can be ended.
        Match().StartGame();
        Match().GameOver(false);
        driver->UntilGone("UIGame");
        return names;
    };
    EXPECT_THAT(dealt(1), ElementsAre("DefenceRobotAI_Lv1", "AttackRobotAI_Lv1", "ProductRobotAI_Lv1",
                                      "BalanceRobotAI_Lv1", "DefenceRobotAI_Lv1"));
    // The turn carries over from the match before, so the order of these calls matters: five
    // robots leave it at 5 % 4 = 1, the attack kind.
    EXPECT_THAT(dealt(3), ElementsAre("AttackRobotAI_Lv3", "ProductRobotAI_Lv3", "BalanceRobotAI_Lv3",
                                      "DefenceRobotAI_Lv3", "AttackRobotAI_Lv3"));
    // Ten robots have been dealt by now, and 10 % 4 = 2 is the product kind. Map 6 gets the name
    // without a level suffix.
    Match().curMapID = 6;
    EXPECT_EQ(NameOf(*RobotAIHelper::Instance().GetRobotAI()), "ProductRobotAI");
}

}  // namespace
}  // namespace game
