#pragma once

#include <vector>

#include "battle/waves/ZombieSoldierController.h"
#include "core/time/TimeManager.h"
#include "game_support/MatchTest.h"

namespace game {

// A quiet match in which towers are built and watched at work. The boss stands still far from every tower until a
// test puts it somewhere.
class TowerTest : public MatchTest {
protected:
    void StartTowerMatch(int mapId = 1);

    // Built as a robot builds: the robot counts the tower as its own before setting it up.
    Handle<BaseTower> BuildFor(Handle<RobotController> robot, TowerType type);
    // Soldiers of the first waves, standing still where they are put.
    std::vector<Handle<ZombieSoldierController>> HoldSoldiers(const std::vector<Vec2>& places);
    // The boss stands there and does nothing.
    static void PutBoss(Vec2 place);
    static void PutBossAway();

    // Free cells of the user's room in a straight line, one cell apart: a first, and `count` after it.
    static std::vector<Vec2> CellsInLine(int count);

    static int Tick() { return TimeManager::Instance().Times(); }
    static Handle<RobotController> FirstRobot() { return Match().m_robots.front(); }
};

}  // namespace game
