/*
 * Checks how a map's text becomes layers, rooms and paths in the scene, how a text that cannot be
 * played is refused, and how written plans of maps are read. The manager's tests load a background
 * first, then build from SmallMap, a changed copy of it or a shipped map; where a map is refused
 * or destroyed, the count of scene objects shows that nothing stays. The tests of SimpleTileMap
 * and MapPlan need no booted game: they read a text and look at the result or at the message
 * thrown.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "battle/map/MapFixture.h"
#include "battle/map/SimpleTileMap.h"
#include "battle/map/plan/MapPlan.h"
#include "engine/navigation/PathGraph.h"
#include "engine/physics/Collider.h"
#include "engine/system/Json.h"
#include "support/Savings.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MapManagerTest : public MapFixture {
protected:
    // Once the pools have filled themselves after start-up.
    int SettledObjectCount() {
        Wait(2);
        return Scene::ObjectCount();
    }

    // A room of three by two cells, with its digging tower on the left four.
    static std::string Replaced(std::string text, std::string_view from, std::string_view to) {
        // Changes the first match only. If the text does not hold what is sought, replace throws
        // std::out_of_range, so a case cannot pass by testing an unchanged map.
        return text.replace(text.find(from), from.size(), to);
    }

    // SmallMap with a plain layer of these cells, all of one tile.
    static std::string WithCells(const std::vector<Vec2Int>& cells, bool collides) {
        // The new layer is put in before the wall, as the first of the map. It is written as bare
        // text and is valid JSON only once its two braces are closed below.
        std::string layer = fmt::format(R"("Big": {{"x": 0, "renderOrder": 0, "havCollider": {}, "layer": {},
                                                   "roomPos": {{"X": 999, "Y": 999}}, "tiles": {{)",
                                        collides, collides ? 8 : 0);
        for (const Vec2Int cell : cells) layer += fmt::format(R"("{},{}":"town_wall_o",)", cell.x, cell.y);
        // The last cell's comma becomes the brace that closes the tiles, so there must be at least
        // one cell: with none, the opening brace would be overwritten instead. The brace added on
        // the next line closes the layer.
        layer.back() = '}';
        return Replaced(SmallMap(), R"({"tiles": {)", R"({"tiles": {)" + layer + "},");
    }

    static std::string SmallMap(const std::string& roomName = "Room1", const std::string& wallCell = "-3,5") {
        return fmt::format(R"({{"tiles": {{
            "Wall": {{"name": "Wall", "x": 0.5, "renderOrder": 3, "havCollider": true, "roomPos": {{"X": 999, "Y": 0}},
                      "layer": 8, "tiles": {{"{1}": "town_wall_o", "0,1": "town_wall_o", "9,9": "marble"}}}},
            "{0}": {{"name": "{0}", "x": 0, "renderOrder": 0, "havCollider": false, "roomPos": {{"X": 0.99, "Y": 0.99}},
                     "layer": 0, "tiles": {{"2,1": "floor", "2,0": "floor", "1,1": "floor", "1,0": "floor",
                                            "0,0": "floor", "0,1": "floor", "0,2": "threshold"}}}}}}}})",
                           roomName, wallCell);
    }
};

TEST_F(MapManagerTest, BuildsTheLayersAndAnswersWhatIsFloorAndFree) {
    LoadBackground(1);
    // One room, though the map has two layers: the wall, whose roomPos has an X of 999, is not
    // counted.
    ASSERT_EQ(CreateMap(SmallMap()), 1);

    const Handle<TileMap> wall = Maps().map->Find("Wall")->Get<TileMap>();
    EXPECT_EQ(wall->GetTile({-3, 5})->name, "town_wall_o");
    // There is no tile named marble, so its cell stays empty and the log says so, but the rest of
    // the map is still built.
    EXPECT_FALSE(wall->HasTile({9, 9}));
    EXPECT_TRUE(Logged("null : marble"));
    EXPECT_EQ(wall->order, 3);
    EXPECT_EQ(wall->Object().layer, 8);
    EXPECT_TRUE(wall->Object().Get<Collider>()->Bounds().Contains(wall->CellCenter({-3, 5})));
    // This lies between the wall's two tiles at -3,5 and 0,1. Neither the refused tile at 9,9 nor
    // the cells of the room move it.
    EXPECT_EQ(Maps().GetTileMapCenter(), Vec2Int(-1, 3));
    // The wall's own shift of x by 0.5 is added to the centre of the cell.
    EXPECT_EQ(Maps().GetVector3IntPosition({0, 0}), MapPlan::Center({0, 0}) + Vec2(0.5f, 0));

    const Handle<SceneObject> room = TowerManager::Instance().GetRoom("Room1");
    const auto at = MapPlan::Center;
    // Six of the room's seven cells: the threshold at 0,2 belongs to the layer but is no floor.
    EXPECT_THAT(Maps().GetRoomFloor(room),
                ElementsAre(at({0, 0}), at({0, 1}), at({1, 0}), at({1, 1}), at({2, 0}), at({2, 1})));
    // The digging tower covers x 0 to 1 and y 0 to 1, which leaves the column at x 2.
    EXPECT_THAT(Maps().GetCanBuild(room), ElementsAre(at({2, 0}), at({2, 1})));

    const Handle<DoorTower> door = TowerManager::Instance().GetTower<DoorTower>(room);
    EXPECT_EQ(door->Position(), layout->GetRoomDoorPos("Room1")->startPos);
    // Below the room, both free cells are in the same column, so the lower one is nearer. At y
    // -200 in the next step the door is out of reach of them, and the answer is the zero vector
    // instead of the nearest cell.
    door->Object().SetPosition({2, -5});
    EXPECT_EQ(Maps().GetRecentlyToDoorCanBuild(room), at({2, 0}));
    door->Object().SetPosition({2, -200});
    EXPECT_EQ(Maps().GetRecentlyToDoorCanBuild(room), Vec2(0));
}

// Each refusal is one whole line that names the member, what stands there and what belongs there.
TEST_F(MapManagerTest, AMapThatCannotBePlayedIsOneErrorAndLeavesNothingBehind) {
    LoadBackground(1);
    // Counted after the pools have settled, or their growth would look like something that a
    // refused map left behind.
    const int objects = SettledObjectCount();
    // Errors found while reading the text begin with this. A text that is absent altogether, a map
    // without rooms and a room without a door marker are told without it.
    const std::string unread = "传入的字符串不能正确解析: ";
    // Most cases change SmallMap in one place, so that the message has a single cause. A cell of
    // 41 is the first one past the edge and is refused by its range, as is 2147483647, which still
    // fits an int. 99999999999 does not fit, so it is refused as a key that is no cell at all.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "传入字符串为null"},
        {"null", unread + "the document is null, not an object"},
        {"[]", unread + "the document is a list, not an object"},
        {R"({"layers": {}})", unread + "tiles is missing"},
        {R"({"tiles": []})", unread + "tiles is a list, not an object"},
        {R"({"tiles": {"Wall": 5}})", unread + "tiles.Wall is 5, not an object"},
        {SmallMap().substr(0, 200), unread + "not valid JSON at line 3, column 72"},
        {SmallMap("Room1", "3;5"),
         unread + "tiles.Wall.tiles holds the key \"3;5\", not a cell \"x,y\" of two whole numbers from -40 to 40"},
        {R"({"tiles": {}})", "The map has no rooms"},
        {SmallMap("Room10"), "The map's layout has no door marker for Room10"},
        // Cells near the integers' ends would overflow the sums that tile maps and path finding make of them.
        {SmallMap("Room1", "2147483647,5"),
         unread + "tiles.Wall.tiles holds the cell \"2147483647,5\", not one from -40 to 40 on both axes"},
        {SmallMap("Room1", "0,-2147483648"),
         unread + "tiles.Wall.tiles holds the cell \"0,-2147483648\", not one from -40 to 40 on both axes"},
        {SmallMap("Room1", "41,0"),
         unread + "tiles.Wall.tiles holds the cell \"41,0\", not one from -40 to 40 on both axes"},
        {SmallMap("Room1", "99999999999,0"), unread + "tiles.Wall.tiles holds the key \"99999999999,0\", not a cell "
                                                      "\"x,y\" of two whole numbers from -40 to 40"},
        {std::string(100000, '[') + std::string(100000, ']'),
         unread + "[0][0][0][0][0][0] is nested deeper than 6 levels"},
        {Replaced(SmallMap(), "\"layer\": 8", "\"layer\": 40"),
         unread + "tiles.Wall.layer is 40, not a whole number from 0 to 31"},
        {Replaced(SmallMap(), "\"renderOrder\": 3", "\"renderOrder\": 1.5"),
         unread + "tiles.Wall.renderOrder is 1.5, not a whole number from -2,147,483,648 to 2,147,483,647"},
        {Replaced(SmallMap(), "\"x\": 0.5", "\"x\": 1e30"),
         unread + "tiles.Wall.x is 1e+30, not a number from -1,000 to 1,000"},
        {Replaced(SmallMap(), "\"X\": 0.99", "\"X\": \"east\""),
         unread + "tiles.Room1.roomPos.X is a text, not a number from -1,000 to 1,000"},
        {Replaced(SmallMap(), "\"Y\": 0.99", "\"Y\": -1000.5"),
         unread + "tiles.Room1.roomPos.Y is -1000.5, not a number from -1,000 to 1,000"},
        {Replaced(SmallMap(), "\"havCollider\": true", "\"havCollider\": 1"),
         unread + "tiles.Wall.havCollider is 1, not true or false"},
        {Replaced(SmallMap(), "\"town_wall_o\"", "7"), unread + "tiles.Wall.tiles.\"-3,5\" is 7, not a text"},
        {Replaced(SmallMap(), "\"roomPos\": {\"X\": 999, \"Y\": 0}", "\"roomPos\": []"),
         unread + "tiles.Wall.roomPos is a list, not an object"},
        {Replaced(SmallMap(), "\"roomPos\": {\"X\": 999, \"Y\": 0},", ""), unread + "tiles.Wall.roomPos is missing"},
        {Replaced(SmallMap(), "\"tiles\": {\"-3,5\"", "\"cells\": {\"-3,5\""), unread + "tiles.Wall.tiles is missing"},
    };
    for (const auto& [text, error] : cases) {
        EXPECT_EQ(CreateMap(text), Failed) << error;
        // Taking the errors also empties the list, so each case sees its own error alone.
        EXPECT_THAT(TakeErrors(), ElementsAre(error));
        EXPECT_EQ(Scene::ObjectCount(), objects) << error;
    }
    // After all the refusals, the same manager still builds a good map.
    EXPECT_EQ(CreateMap(SmallMap()), 1);
}

// A layer as large as the reader takes loads, and one far larger is refused, both in a moment.
TEST_F(MapManagerTest, TheLargestMapLoadsAndALargerOneIsRefusedAtOnce) {
    LoadBackground(1);
    // MostCell is the limit in both directions, so the square has 2 * most + 1 cells a side. With
    // the 40 that the refusals name, that is 81 by 81, or 6561 places before the gaps.
    const int most = SimpleTileMap::MostCell;
    std::vector<Vec2Int> square;
    for (int x = -most; x <= most; ++x) {
        for (int y = -most; y <= most; ++y) {
            // Leaves a gap wherever x + y divides by 7, so the layer is not one solid block. In
            // the row y = 0, for example, the cells at x -7, 0 and 7 are missing.
            if ((x + y) % 7 != 0) square.push_back({x, y});
        }
    }
    // Built once as a plain layer and once with a collider, which has to be made for all these
    // cells.
    for (const bool collides : {false, true}) {
        const auto began = std::chrono::steady_clock::now();
        EXPECT_EQ(CreateMap(WithCells(square, collides)), 1);
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
        EXPECT_EQ(Maps().map->Find("Big")->Get<TileMap>()->Cells().size(), square.size());
    }

    std::vector<Vec2Int> million;
    // Lays out 1000 by 1000 different cells, from -500 to 499 on both axes. Each takes at least 20
    // bytes of text, so the map comes to more than 20 million bytes, against the 1048576 that are
    // read.
    for (int i = 0; i < 1000000; ++i) million.push_back({i % 1000 - 500, i / 1000 - 500});
    // The text is put together before the clock starts, so that only the refusal is timed.
    const std::string text = WithCells(million, true);
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(CreateMap(text), Failed);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
    // These cells also lie outside the allowed range, but the length is what is told: the text is
    // refused before its cells are looked at.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("longer than")));
}

// Gives the building one frame more in each round, starting from none, until it finishes before it
// is destroyed. So the map is destroyed once at each frame of its building and once when it is
// complete.
TEST_F(MapManagerTest, DestroyingTheMapAtAnyMomentEndsItsBuilding) {
    LoadBackground(1);
    const int objects = SettledObjectCount();
    bool built = false;
    for (int frames = 0; !built; ++frames) {
        // Ends the test if the building is never done; the loop has no other limit.
        ASSERT_LT(frames, 30);
        Maps().CreateMap(SmallMap(), {WholeRun(), [&](int) { built = true; }});
        Step(frames);
        // Remembered before the map is destroyed. In the ten frames after that, a building that
        // was still going on must not report itself as done.
        const bool builtInTime = built;
        Maps().DestroyMap();
        // The towers of the rooms are cleared by a call of their own, and the count below is right
        // only after both.
        TowerManager::Instance().ClearTowers();
        Step(10);
        EXPECT_EQ(built, builtInTime);
        EXPECT_EQ(Scene::ObjectCount(), objects) << "after " << frames << " frames";
    }
    // The background outlives its playing field: after all these rounds its homes are still there.
    EXPECT_FALSE(layout->zombieHomes.empty());
}

TEST_F(MapManagerTest, TheBossRetreatsToTheNearestHome) {
    LoadShippedMap(2);
    // Without a boss to measure from, the first home is the answer.
    EXPECT_EQ(Maps().GetZombieHome(nullptr), layout->zombieHomes.front());
    SceneObject& boss = Scene::Create("Boss");
    for (const Handle<ZombieHome>& home : layout->zombieHomes) {
        // One unit to the side of the home, so the position is not an exact match. This needs the
        // shipped map to have no other home closer to that spot.
        boss.SetPosition({home->x + 1, home->y});
        EXPECT_EQ(Maps().GetZombieHome(boss), home);
        const Handle<SceneObject> marker = home->GetPos();
        EXPECT_EQ(marker->Position(), Vec2(home->x, home->y));
        // A second call gives the marker that the first one made, not another.
        EXPECT_EQ(home->GetPos(), marker);
    }
}

TEST_F(MapManagerTest, AShutBackDoorBarsTheWayOnceTheMatchRuns) {
    LoadShippedMap(2);
    // A path to a place that is shut off still has points, but ends short of it. So the way counts
    // as open if the last point is within 0.2 of the gate, and FindPath must return at least one
    // point. Rooms count from 1 and the list of doors from 0.
    const auto passable = [&](int room) {
        const Vec2 gate = layout->backDoors[room - 1]->Position();
        return Distance(Maps().path->Get<PathGraph>()->FindPath({0, 0}, gate).back(), gate) < 0.2f;
    };
    layout->CloseBackDoor(1);
    // Shutting a door does not change the paths until BackDoorScan has run. After that scan,
    // shutting the second door below bars its way at once.
    EXPECT_TRUE(passable(1));
    layout->BackDoorScan();
    EXPECT_FALSE(passable(1));
    EXPECT_TRUE(passable(2));
    layout->CloseBackDoor(2);
    EXPECT_FALSE(passable(2));
}

// Each refusal is the whole line that the plan's author reads.
// A map file may leave out what a layer holds by default, and the game writes it in full: a map is taken only where
// what the game writes of it is a map that it reads again, the same.
TEST(MapFileTest, AMapIsTakenOnlyWhereTheGameCanWriteItAgain) {
    // Each layer gives only its roomPos and tiles and leaves out the rest, so the text grows when
    // the game writes the defaults out.
    const auto layers = [](int count) {
        std::string text = R"({"tiles":{)";
        for (int i = 0; i < count; ++i) {
            text += fmt::format(R"({}"L{}":{{"roomPos":{{}},"tiles":{{"0,0":"a"}}}})", i ? "," : "", i);
        }
        return text + "}}";
    };
    for (const int count : {10, 1000}) {
        const SimpleTileMap map = SimpleTileMap::FromJson(layers(count));
        ASSERT_EQ(map.tiles.size(), std::size_t(count));
        const std::string written = map.ToJson();
        // The first written text is compared with the second, not with the input, which lacks the
        // defaults and so would differ.
        EXPECT_EQ(SimpleTileMap::FromJson(written).ToJson(), written);
    }
    // About 517,000 bytes as it stands, which is within the limit. Written out in full, it passes
    // 1048576 bytes.
    const std::string longWritten = layers(12000);
    // Shows that the input itself is short enough, so that the refusal below can only come from
    // its rewritten length.
    ASSERT_LT(longWritten.size(), engine::JsonLimit::Map.bytes);
    EXPECT_THAT([&] { SimpleTileMap::FromJson(longWritten); },
                testing::ThrowsMessage<engine::JsonError>(testing::MatchesRegex(
                    "the map is [0-9]+ bytes as the game writes it again, longer than the 1048576 that it reads")));
}

TEST(MapPlanTest, SaysWhatIsWrongWithAPlan) {
    const std::pair<const char*, const char*> cases[] = {
        {"colour red\n\nZH\n..\n",
         "line 1 is \"colour red\", not a setting theme NAME, soldier-interval S, weather RATE LIFE X Y or guide "
         "RoomN"},
        {"theme town\nweather 1e9 5 0 0\n\nZH\n..\n",
         "line 2, the weather's rate is 1000000000, not a number from 0 to 100"},
        {"theme town\nweather 2 5 0 -11\n\nZH\n..\n",
         "line 2, the weather's drift up is -11, not a number from -10 to 10"},
        {"theme town\nsoldier-interval -1\n\nZH\n..\n", "line 2, soldier-interval is -1, not a number from 0 to 10"},
        {"theme town\nsoldier-interval 0.4s\n\nZH\n..\n",
         "line 2 is \"soldier-interval 0.4s\", not a setting theme NAME, soldier-interval S, weather RATE LIFE X Y or "
         "guide RoomN"},
        {"theme town\nweather 2.5 5 0 0.1 3\n\nZH\n..\n",
         "line 2 is \"weather 2.5 5 0 0.1 3\", not a setting theme NAME, soldier-interval S, weather RATE LIFE X Y or "
         "guide RoomN"},
        {"soldier-interval 1\n\nZH\n..\n", "the settings name no theme"},
        {"theme Town\n\nZH\n..\n", "the theme \"Town\" is not a word of at most 32 small letters"},
        {"theme town\n", "there is no grid after the settings and an empty line"},
        {"theme town\n\nZH\n...\n", "line 4 has 3 signs, not the 2 of the grid's first line"},
        {"theme town\n\nZ H\n. ?\n", "line 4, column 3 is \"?\", not a sign of a plan"},
        {"theme town\n\nZH.\n...\n", "the grid is 3 signs wide and 2 lines high, not an even width and height"},
        {"theme town\n\nZZ\nH.\n",
         "the grid has 2 boss starts 'Z' and 1 home 'H', not one start and at least one home"},
        {"theme town\nguide Room1\nguide Room1\n\nZH\n..\n", "line 3, guide is written twice, first at line 2"},
        // A room's refusal names the line where its floor begins.
        {"theme town\n\nZHMM\nD1MM\n", "line 4, Room1 has 0 doors 'D' in its top or bottom wall, not one"},
        {"theme town\n\nZHD.\n..1M\n", "line 4, Room1 has a mine 'M' of 1 cell, not one of two by two"},
        {"theme town\n\nZHD.....\n..1MMMM.\n", "line 4, Room1 has a mine 'M' of 4 cells, not one of two by two"},
        {"theme town\n\nZHD...\n..1.MM\n....MM\n......\n",
         "line 4, no mine 'M' touches the floor of Room1, though its digging tower stands on one"},
        {"theme town\n\nZHD.\nB1MM\n.BMM\n....\n", "line 4, Room1 has 2 back doors 'B', not one at most"},
        // An empty line would end the grid there, and leave the rooms below it out of the map.
        {"theme town\n\nZH\n\n..\n",
         "line 4 is empty, not a line of the grid; empty lines may only follow its last line"},
        {"theme town\n\n\nZH\n..\n",
         "line 3 is empty, not a line of the grid; empty lines may only follow its last line"},
        {"theme town\n\nZH....\n.#D##.\n.#1MM.\n.#.MM3\n",
         "the grid has no cell '2' of Room2, though it has Room3: rooms are numbered from 1 without a gap"},
        {"theme town\n\nZH....\n.#D##.\n.#.MM.\n.#2MM.\n",
         "the grid has no cell '1' of Room1, though it has Room2: rooms are numbered from 1 without a gap"},
        {"theme town\nguide Room2\n\nZH....\n.#D##.\n.#1MM.\n.#.MM.\n",
         "line 2, guide \"Room2\" names no room of the grid, which has only Room1"},
        {"theme town\n; the hall\nguide Hall\n\nZH\n..\n",
         "line 3, guide \"Hall\" names no room of the grid, which has none"},
    };
    for (const auto& [text, error] : cases) {
        // The constructor does all these checks. The whole message must match, so any change to
        // its wording has to be made here too.
        EXPECT_THAT([&] { MapPlan plan(text); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(error)));
    }
    // The rooms of the map of back doors have one each, and no other map's rooms have any.
    const std::tuple<const char*, int, const char*> maps[] = {
        {"theme town\n\nZH..\n.D..\n.1MM\n.1MM\n", MapPlan::BackDoorMapID,
         "line 5, Room1 has no back door 'B', which every room of map 2 has onto its yard"},
        {"theme town\n\nZH..\n.D..\n.1MM\n.BMM\n", 1,
         "line 6, Room1 has a back door 'B', which only the rooms of map 2 have"},
    };
    // A plan does not know which map it is for, so the constructor takes both of these and
    // RequireRoomsOf refuses them. A missing back door is told at the line where the room's floor
    // begins, here 5, and one too many at its own line, here 6.
    for (const auto& [text, map, error] : maps) {
        EXPECT_THAT([&] { MapPlan(text).RequireRoomsOf(map); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(error)));
    }
    // A last line without a line end is read like the others, and so are empty lines after the grid.
    EXPECT_EQ(MapPlan("theme town\n\nZH\n..").WorldSize(), Vec2(2, 2) * MapCellSize);
    EXPECT_EQ(MapPlan("theme town\n\nZH\n..\n\n\n").WorldSize(), Vec2(2, 2) * MapCellSize);
}

// A plan as each editor saves it: every line end, a byte-order mark or none. It reads as the LF plan does, and a
// refusal names the same line.
TEST(MapPlanTest, APlanReadsTheSameWhateverTheEditorSavedItWith) {
    const auto saved = [](std::string_view mark, std::string_view end, std::string_view setting = "weather 1 2 0 0") {
        return fmt::format("{0}; a hut{1}theme town{1}guide Room1{1}{2}{1}{1}ZH....{1}.#D##.{1}.#1MM.{1}.#.MM.{1}{1}",
                           mark, end, setting);
    };
    // The plan that the others are compared with: no mark, and line feeds alone.
    const MapPlan plain(saved("", "\n"));
    ASSERT_EQ(plain.rooms.size(), 1u);
    for (const auto& [mark, end] : support::Savings) {
        SCOPED_TRACE(support::Named({mark, end}));
        const MapPlan plan(saved(mark, end));
        EXPECT_EQ(plan.theme, "town");
        EXPECT_EQ(plan.guideRoom, "Room1");
        EXPECT_EQ(plan.weather.lifetime, 2);
        EXPECT_EQ(plan.WorldSize(), plain.WorldSize());
        ASSERT_EQ(plan.rooms.size(), 1u);
        EXPECT_EQ(plan.rooms[0].floor, plain.rooms[0].floor);
        EXPECT_EQ(plan.rooms[0].door, plain.rooms[0].door);
        for (const char sign : {'Z', 'H', '#', '.'}) EXPECT_EQ(plan.CellsOf(sign), plain.CellsOf(sign)) << sign;
        // If the mark or a two-character line end were counted as a line or kept in the text, the
        // number or the quoted setting would differ.
        EXPECT_THAT([&] { MapPlan(saved(mark, end, "soldier-interval 0.4s")); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                        "line 4 is \"soldier-interval 0.4s\", not a setting theme NAME, soldier-interval S, weather "
                        "RATE LIFE X Y or guide RoomN")));
        EXPECT_THAT([&] { MapPlan(saved(mark, end) + "." + std::string(end)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                        "line 10 is empty, not a line of the grid; empty lines may only follow its last line")));
    }
}

}  // namespace
}  // namespace game
