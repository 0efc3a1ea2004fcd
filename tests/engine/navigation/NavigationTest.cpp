/*
 * Walks followers through small maps of walls and checks where they end up, how fast they go and
 * how far apart they stay. Build turns rows of text into wall colliders and scans them into a
 * graph, and Walker sets a follower on its way. The tests then let time run and measure positions.
 * Obstacles added later do not count until the graph is scanned again, and only those on the
 * Obstacle layer block the way.
 */
#include "engine/base/Random.h"
#include "engine/navigation/Avoidance.h"
#include "engine/navigation/DestinationSetter.h"
#include "engine/navigation/PathFollower.h"
#include "engine/navigation/PathGraph.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr float CellSize = 0.99f;

// A room whose one-cell doorway faces away from the origin, with a closed cupboard in it.
const std::vector<std::string> Room{
    "  #### ####",  //
    "  #       #",  //
    "  #     ###",  //
    "  #     # #",  //
    "  #########",  //
    "           ",  //
    "           ",
};

struct NavigationTest : EngineTest {
    // Gives the centre of a cell, not its corner: Cell(4, 0) is (4.455, 0.495).
    static Vec2 Cell(int x, int y) { return (Vec2(x, y) + 0.5f) * CellSize; }

    // The first row of text is the top of the map, so y is flipped: the gap at rows[0][6] of
    // Room's seven rows becomes cell (6, 6). The colliders have to be in place before Scan reads
    // them.
    void Build(const std::vector<std::string>& rows) {
        std::vector<Vec2Int> cells;
        for (std::size_t y = 0; y < rows.size(); ++y) {
            for (std::size_t x = 0; x < rows[y].size(); ++x) {
                if (rows[y][x] == '#') cells.emplace_back(x, rows.size() - 1 - y);
            }
        }
        walls =
            Builder(Scene::Create("Walls")).OnLayer(layers::Obstacle).Add<Collider>().SetCells(cells, Vec2(CellSize));
        graph = walls->Object().Add<PathGraph>();
        graph->Scan();
    }

    static PathFollower& Walker(Vec2 from, Vec2 to) {
        auto& follower = Builder(Scene::Create("Walker")).At(from).Add<PathFollower>();
        follower.destination = to;
        follower.maxSpeed = 3;
        return follower;
    }

    // Tests the point alone, so a walker counts as in a wall only when its centre is.
    bool InAWall(Vec2 point) const {
        return std::ranges::any_of(walls->WorldBoxes(), [&](const Box& box) { return box.Contains(point); });
    }

    // Compares each pair once. With fewer than two walkers it returns the starting value of 100.
    static float SmallestGap(const std::vector<PathFollower*>& crowd) {
        float gap = 100;
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j)
                gap = std::min(gap, Distance(crowd[i]->Position(), crowd[j]->Position()));
        }
        return gap;
    }

    Handle<Collider> walls;
    Handle<PathGraph> graph;
};

TEST_F(NavigationTest, FollowerGoesRoundTheWallAndThroughTheDoorwayAtItsSpeed) {
    Build(Room);
    // A door is on another layer.
    Builder(Scene::Create("Door")).At(Cell(6, 6)).Add<Collider>().SetBox({1, 1});
    PathFollower& walker = Walker(Cell(4, 0), Cell(4, 3));
    const std::vector<Vec2> corners = graph->FindPath(Cell(4, 0), Cell(4, 3));
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    // The goal is only three cells, 2.97 units, from the start in a straight line, so a length
    // near 18 shows that the path goes round by the doorway.
    EXPECT_NEAR(length, 18, 1.5f);

    const double start = Time::Now();
    // It turns at each corner without lingering: only the step that ends on a corner falls short.
    Vec2 before = walker.Position();
    int steps = 0, shortSteps = 0;
    ASSERT_TRUE(WaitUntil([&] {
        // Walking into a wall ends the wait as well; the check of the final position then fails,
        // rather than the wait.
        if (walker.ReachedEnd() || InAWall(walker.Position())) return true;
        const float step = Distance(walker.Position(), before);
        before = walker.Position();
        // Frames without movement are not counted, and the first step that moves is not judged. A
        // later step is short when it covers less than half of what full speed gives in a frame.
        if (step > 0 && ++steps > 1) shortSteps += step < 0.5f * walker.maxSpeed * FrameSeconds;
        return false;
    }));
    EXPECT_GT(steps, 0);
    // Allows one short step for each leg between two corners.
    EXPECT_LE(shortSteps, std::ssize(corners) - 1);
    EXPECT_LT(Distance(walker.Position(), Cell(4, 3)), 0.05f);
    EXPECT_NEAR(Time::Now() - start, length / walker.maxSpeed, 0.2);
}

TEST_F(NavigationTest, FollowerTracksItsTargetObeysItsSwitchesAndStopsShortOfWhatIsShutOff) {
    Build(Room);
    PathFollower& walker = Walker(Cell(0, 0), {});
    SceneObject& target = Scene::Create("Target");
    walker.Object().Add<DestinationSetter>().target = target;
    // Returns the distance still left after the wait, so a small result means arrival and a large
    // one that the walker was held back.
    const auto settlesAt = [&](Vec2 place) {
        target.SetPosition(place);
        Wait(10);
        return Distance(walker.Position(), place);
    };
    EXPECT_LT(settlesAt(Cell(4, 4)), 0.05f);
    EXPECT_LT(settlesAt(Cell(4, 4) + 0.3f), 0.05f);
    walker.canMove = false;
    // The walker stands 0.3 past Cell(4, 4) on both axes, which leaves about 2.69 to the new place
    // if it does not move.
    EXPECT_GT(settlesAt(Cell(7, 4)), 2.5f);
    walker.canMove = true;
    walker.endReachedDistance = 0.55f;
    // It halts on the first step that brings it within 0.55, so it rests slightly nearer than
    // that.
    EXPECT_NEAR(settlesAt(Cell(7, 4)), 0.53f, 0.03f);

    // Cell (9, 3) is the inside of the closed cupboard. The follower reports its end at the
    // nearest place it can get to, although the target is further off.
    settlesAt(Cell(9, 3));
    EXPECT_TRUE(walker.ReachedEnd());
    EXPECT_GT(Distance(walker.Position(), Cell(9, 3)), 1);

    // Knocked into a wall, it steps out again and goes on.
    walker.Object().SetPosition(Cell(2, 4) - Vec2(0.4f, 0));
    // It was put inside wall cell (2, 4), close to the outer face. The bound is 0.56 because
    // endReachedDistance is still 0.55.
    EXPECT_LT(settlesAt(Cell(0, 0)), 0.56f);

    Builder(Scene::Create("Plug")).OnLayer(layers::Obstacle).At(Cell(6, 6)).Add<Collider>().SetBox({1, 1});
    target.SetPosition(Cell(4, 4));
    // These steps let it set out by the old graph, so the scan has to stop a walk that has already
    // begun.
    Step(10);
    graph->Scan();
    EXPECT_GT(settlesAt(Cell(4, 4)), 1);
}

TEST_F(NavigationTest, FiftyFromOneSpotAllPassTheDoorwayAndDoNotStandOnOneSpot) {
    Build(Room);
    std::vector<PathFollower*> crowd;
    for (int i = 0; i < 50; ++i) {
        // All start on exactly the same point, so avoidance has to part walkers with no distance
        // between them.
        crowd.push_back(&Walker(Cell(4, 0), Cell(5, 4)));
        crowd.back()->endReachedDistance = 0.55f;
        crowd.back()->Object().Add<Avoidance>();
    }
    Wait(20);
    for (const PathFollower* walker : crowd) {
        // The box runs between the centres of the room's corner walls, so a walker left outside
        // fails here. The extra parentheses keep the macro from splitting the braces at their
        // comma.
        EXPECT_TRUE((Box{Cell(2, 2), Cell(10, 6)}.Contains(walker->Position())));
        EXPECT_FALSE(InAWall(walker->Position()));
    }
    EXPECT_GT(SmallestGap(crowd), 0.2f);
}

TEST_F(NavigationTest, OpposingCrowdsShareADoorway) {
    Build(Room);
    std::vector<PathFollower*> crowd;
    for (int i = 0; i < 40; ++i) {
        // Odd walkers go in and even ones go out, twenty each way through a doorway one cell wide.
        crowd.push_back(i % 2 ? &Walker(Cell(6, 9), Cell(4, 3)) : &Walker(Cell(5, 4), Cell(6, 10)));
        crowd.back()->Object().Add<Avoidance>();
    }
    Wait(25);
    // The bound is wide because twenty walkers share each destination and cannot all stand on it.
    for (const PathFollower* walker : crowd) EXPECT_LT(Distance(walker->Position(), *walker->destination), 2);
}

TEST_F(NavigationTest, WalkersAvoidOnlyTheLayersOfTheirMask) {
    // No graph is built in this test, and the walkers still go to their destinations. Both aim at
    // the same point.
    std::vector<PathFollower*> pair{&Walker({-2, 0}, {0, 0}), &Walker({2, 0}, {0, 0})};
    Avoidance &first = pair[0]->Object().Add<Avoidance>(), &second = pair[1]->Object().Add<Avoidance>();
    // Neither mask holds the other's layer, so both reach the point and overlap.
    first.layer = first.avoids = 128;
    second.layer = second.avoids = 256;
    Wait(2);
    EXPECT_LT(SmallestGap(pair), 0.05f);
    second.layer = second.avoids = 128;
    // Lets each count as arrived while it stands off the shared point, now that they keep apart.
    for (PathFollower* walker : pair) walker->endReachedDistance = 0.5f;
    Wait(2);
    EXPECT_GT(SmallestGap(pair), 0.4f);
}

TEST_F(NavigationTest, NobodyGetsStuckAmongRandomWalls) {
    for (int seed = 1; seed <= 8; ++seed) {
        Restart();
        // The seed fixes both walls and walkers, so the number in a failure message is enough to
        // run that map again.
        Random::Seed(seed);
        // The rows and columns that are left open join every even cell to every other.
        std::vector<std::string> rows(21, std::string(21, ' '));
        for (int y = 1; y < 21; y += 2) {
            for (int x = 1; x < 21; ++x) rows[y][x] = Random::Value() < 0.65f ? '#' : ' ';
        }
        Build(rows);
        // The row is always even, and with 21 rows the flip in Build, 20 - y, keeps even rows
        // even. So nobody starts or ends in a wall.
        const auto openCell = [] { return Cell(Random::Range(0, 21), 2 * Random::Range(0, 11)); };
        std::vector<PathFollower*> walkers;
        // They have no Avoidance, so none can be pushed off its goal and the bound can be tight.
        for (int i = 0; i < 20; ++i) walkers.push_back(&Walker(openCell(), openCell()));
        Wait(20);
        for (const PathFollower* walker : walkers) {
            EXPECT_LT(Distance(walker->Position(), *walker->destination), 0.05f) << "seed " << seed;
        }
    }
}

// Obstacles far out, or spread wider than a mesh holds, fail the scan as one error; the graph stays as it was, and
// nothing is written outside the ground.
TEST_F(NavigationTest, AScanOfObstaclesTooFarOrTooWideFailsAndKeepsTheGraph) {
    Build(Room);
    const auto mesh = graph->Mesh();
    // As a float, 2147483647 rounds up to 2147483648, one more than a 32-bit int holds. The last
    // two cases fail by the spread between two obstacles instead; the closer pair is NavigableSpan
    // + 1 apart.
    const struct {
        const char* what;
        std::vector<Vec2> places;
    } cases[] = {
        {"a cell at the integers' top", {Vec2(2147483647.f * CellSize, 0)}},
        {"a cell at their bottom", {Vec2(0, -2147483648.f * CellSize)}},
        {"far on both sides", {Vec2(-1e4f, 0), Vec2(1e4f, 0)}},
        {"just wider than a mesh", {Vec2(-NavigableSpan / 2, 0), Vec2(NavigableSpan / 2 + 1, 0)}},
    };
    for (const auto& [what, places] : cases) {
        std::vector<Handle<SceneObject>> added;
        for (const Vec2 place : places) {
            Collider& far = Builder(Scene::Create("Far")).OnLayer(layers::Obstacle).At(place).Add<Collider>();
            added.push_back(&far.SetBox({1, 1}).Object());
        }
        EXPECT_THROW(graph->Scan(), std::runtime_error) << what;
        EXPECT_EQ(graph->Mesh(), mesh) << what;
        // Each case clears its obstacles away, so that the next scan fails because of its own.
        for (const Handle<SceneObject>& object : added) object->Destroy();
        Step();
    }
    // The widest that it takes.
    for (const float x : {-NavigableSpan / 2 + 1, NavigableSpan / 2 - 1}) {
        Builder(Scene::Create("Far")).OnLayer(layers::Obstacle).At({x, 0}).Add<Collider>().SetBox({1, 1});
    }
    // The two centres are NavigableSpan - 2 apart. A changed mesh shows that the graph can still
    // be scanned after the failures.
    graph->Scan();
    EXPECT_NE(graph->Mesh(), mesh);
}

}  // namespace
}  // namespace engine
