/*
 * Sets up the match for tower tests and puts its pieces where a test wants them. StartTowerMatch
 * comes first, as the other helpers work on the running match. The boss and the spare soldiers are
 * parked around FarAway, so that towers act only on what a test has placed.
 */
#include "towers/TowerTest.h"

#include "battle/map/MapManager.h"
#include "battle/map/plan/MapPlan.h"
#include "battle/waves/CorpseTideManager.h"

namespace game {

namespace {

// Far from every room of the maps, and not on anybody's way.
constexpr Vec2 FarAway{40, 40};
constexpr float CellSize = MapCellSize;

}  // namespace

void TowerTest::StartTowerMatch(int mapId) {
    StartQuietMatch(mapId);
    PutBossAway();
}

Handle<BaseTower> TowerTest::BuildFor(Handle<RobotController> robot, TowerType type) {
    const Handle<SceneObject> room = robot->GetRoom();
    // The first lambda starts the creation and passes the arrival callback on; the second gives
    // the arrived tower to the robot, which sets it up itself.
    return PlaceArrival(
        room, MapManager::Instance()->GetRecentlyToDoorCanBuild(room),
        [&](auto onCreated) { robot->CreateBuilding(type, onCreated); },
        [&](Handle<BaseTower> tower) { robot->BuildTower(tower); });
}

std::vector<Handle<ZombieSoldierController>> TowerTest::HoldSoldiers(const std::vector<Vec2>& places) {
    std::vector<Handle<ZombieSoldierController>> held;
    // Held by reference, so that the wait below sees soldiers join the field.
    const auto& field = CorpseTideManager::Instance().GetSoldiers();
    EXPECT_TRUE(WaitUntil([&] { return field.size() >= places.size(); }, 40));
    for (const auto& soldier : field) {
        if (held.size() == places.size()) break;
        // Empty and dead entries count towards the field's size but are skipped here, so fewer
        // than asked may be held; the check at the end reports that.
        if (!soldier || soldier->m_isDeath) continue;
        soldier->EnableMove(false);
        soldier->Object().SetPosition(places[held.size()]);
        held.push_back(soldier);
    }
    // Every other soldier goes far away, out of every tower's reach.
    for (const auto& soldier : field) {
        if (soldier && std::ranges::count(held, soldier) == 0) {
            soldier->EnableMove(false);
            soldier->Object().SetPosition(FarAway + Vec2(5, 0));
        }
    }
    EXPECT_EQ(held.size(), places.size());
    return held;
}

void TowerTest::PutBoss(Vec2 place) {
    Boss().Stop();
    Boss().Object().SetPosition(place);
}

void TowerTest::PutBossAway() {
    PutBoss(FarAway);
}

std::vector<Vec2> TowerTest::CellsInLine(int count) {
    const std::vector<Vec2> free = MapManager::Instance()->GetCanBuild(UserRoom());
    const auto isFree = [&](Vec2 cell) {
        // Cells are matched within 0.1 because adding steps to floats need not hit a cell's centre
        // exactly.
        return std::ranges::any_of(free, [&](Vec2 other) { return Distance(cell, other) < 0.1f; });
    };
    for (const Vec2 first : free) {
        for (const Vec2 step : {Vec2(0, CellSize), Vec2(CellSize, 0), Vec2(0, -CellSize), Vec2(-CellSize, 0)}) {
            std::vector<Vec2> line{first};
            while (std::ssize(line) <= count && isFree(line.back() + step)) line.push_back(line.back() + step);
            // The line includes its first cell: a count of 2 gives three cells.
            if (std::ssize(line) == count + 1) return line;
        }
    }
    ADD_FAILURE() << "no " << count + 1 << " free cells in a line";
    // ADD_FAILURE does not stop the test, so the caller goes on with an empty vector.
    return {};
}

}  // namespace game
