#pragma once

#include <gmock/gmock.h>

#include "battle/map/MapManager.h"
#include "game_support/MatchTest.h"
#include "robots/strategies/Strategies.h"

namespace game {

// A real match whose ready countdown never ends, so that nothing attacks the robots.
class RobotMatch : public MatchTest {
protected:
    static const std::vector<Handle<RobotController>>& Robots() { return Match().m_robots; }

    // Leaves the robots digging, without strategies.
    void SeatIdleRobots(int mapId) {
        LoadMatch(mapId, 99999);
        SeatRobots();
        IdleRobots();
    }

    // The strategy waits for onBegin.
    static void Assign(RobotController& robot, std::unique_ptr<BaseRobotAI> strategy) {
        robot.robotAI = std::move(strategy);
        robot.cFSM = std::make_unique<CFSM>();
        robot.cFSM->SetCustomData(Handle(&robot));
        robot.robotAI->Init(*robot.cFSM);
    }

    static std::vector<Vec2> FreeCells(const RobotController& robot) {
        return MapManager::Instance()->GetCanBuild(robot.GetRoom());
    }

    // Clutters the room with idle towers until only so many cells are free.
    void LeaveFree(const RobotController& robot, size_t count) {
        const auto cells = FreeCells(robot);
        ASSERT_GE(cells.size(), count) << robot.room << " is too small";
        for (Vec2 cell : std::span(cells).subspan(count)) Build(TowerType::TrapTower, robot.GetRoom(), cell);
    }

    static PlannedRobotAI::Stage* StageOf(const RobotController& robot) {
        return dynamic_cast<PlannedRobotAI::Stage*>(robot.cFSM->CurState());
    }
};

}  // namespace game
