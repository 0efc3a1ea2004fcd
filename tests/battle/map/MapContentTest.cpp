/*
 * Loads each of the five shipped maps and checks the rules that the game relies on, then checks
 * that its plan survives being saved by other editors. Walks are tested on the map's own path
 * graph, walls by the tiles of layers with a collider. The first test changes the map as it goes:
 * it shuts the back doors and then moves each room's door into place, so later checks see that
 * state. The second needs no loaded map and compares parsed plans only.
 */
#include "battle/map/MapFixture.h"
#include "battle/map/plan/MapPlan.h"
#include "data/DataManager.h"
#include "engine/navigation/PathGraph.h"
#include "engine/physics/Collider.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/system/Files.h"
#include "support/Savings.h"
#include "towers/DiggingTower.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"

namespace game {
namespace {

// What the game expects of every shipped map without ever checking it.
class MapContentTest : public MapFixture, public testing::WithParamInterface<int> {
protected:
    // The smallest floor for maps 1 to 5, read at the map's number less one. A new map needs an
    // entry here as well as a wider range at the end.
    static constexpr std::size_t LeastFloor[] = {17, 16, 17, 21, 24};

    static bool CanWalk(Vec2 from, Vec2 to) {
        // Reads where the path ends rather than whether there is one: a path that stops 0.2 or
        // more short of the target counts as no way through.
        return Distance(Maps().path->Get<PathGraph>()->FindPath(from, to).back(), to) < 0.2f;
    }

    static bool IsSolid(Vec2 position) {
        // Each layer turns the position into a cell of its own grid, and a layer without a
        // collider never blocks, however many tiles it has.
        return std::ranges::any_of(Maps().map->GetAllInChildren<TileMap>(), [&](Handle<TileMap> layer) {
            return layer->Object().Get<Collider>() && layer->HasTile(layer->WorldToCell(position));
        });
    }

    void CheckFloor(SceneObject& room, const DoorPos& marker) {
        const TileMap& tiles = *room.Get<TileMap>();
        const std::vector<Vec2> floor = Maps().GetRoomFloor(room);
        EXPECT_GE(floor.size(), LeastFloor[GetParam() - 1]);
        for (const TileMap::Cell& cell : tiles.Cells()) EXPECT_FALSE(IsSolid(tiles.CellCenter(cell.at)));

        // The door must stand exactly on a cell centre, on a tile that belongs to the room but is
        // not floor, so that GetRoomFloor and the wall check can tell it apart.
        const Vec2Int doorCell = tiles.WorldToCell(marker.endPos);
        EXPECT_EQ(tiles.CellCenter(doorCell), marker.endPos);
        ASSERT_TRUE(tiles.HasTile(doorCell));
        EXPECT_NE(tiles.GetTile(doorCell)->name, "floor");

        // Its doors are the only ways in.
        for (const Vec2 cell : floor) {
            for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
                const Vec2 next = cell + side * tiles.CellSize();
                const bool backDoor = std::ranges::any_of(
                    layout->backDoors, [&](auto gate) { return Distance(gate->Position(), next) < 0.1f; });
                // Each neighbour of a floor cell must be the room's own tile, a wall or a back
                // door. One that is none of these is a gap through which the room could be
                // entered.
                EXPECT_TRUE(tiles.HasTile(tiles.WorldToCell(next)) || IsSolid(next) || backDoor);
            }
        }
    }

    void CheckAttackers(const std::string& roomName, const DiggingTower& digging, const DoorPos& marker) {
        EXPECT_TRUE(CanWalk(layout->zombieBirthPos, marker.attackPos));
        EXPECT_TRUE(CanWalk(layout->zombieBirthPos, digging.Position()));

        DoorTower& door = *digging.GetDoor();
        // The attack points are read from the door object, so it has to stand in its doorway
        // before they can be compared with the marker.
        door.Object().SetPosition(marker.endPos);
        EXPECT_LT(Distance(door.GetAttackTrans(marker.doorDirection)->Position(), marker.zombieSoldierAttackPos), 0.5f);

        // Exactly one group may name the room. The check must be fatal, since the search below is
        // dereferenced without a test of its own. It ends only this helper, and the caller goes on
        // to the next room.
        ASSERT_EQ(std::ranges::count(layout->m_birthPos, roomName, &SoliderBirthPos::attackRoomName), 1);
        const SoliderBirthPos& group =
            *std::ranges::find(layout->m_birthPos, roomName, &SoliderBirthPos::attackRoomName);
        EXPECT_FALSE(group.pos.empty());
        for (const Handle<SceneObject>& burrow : group.pos)
            EXPECT_TRUE(CanWalk(burrow->Position(), marker.zombieSoldierAttackPos));
    }
};

TEST_P(MapContentTest, KeepsTheRules) {
    const int mapId = GetParam(), roomCount = LoadShippedMap(mapId);
    ASSERT_GE(roomCount, 6);
    EXPECT_LE(roomCount, 9);
    EXPECT_FALSE(Logged("null : ")) << "a tile is missing from the palette";
    const Box bounds = layout->Object().Get<SpriteRenderer>()->Bounds();
    EXPECT_EQ(bounds.Center(), Vec2(0));
    EXPECT_EQ(layout->Object().Get<Collider>()->Bounds().max, bounds.max);
    // Half a unit inside the corner on both axes. A path from the middle that got there would mean
    // a missing edge wall.
    EXPECT_FALSE(CanWalk({0, 0}, bounds.max - 0.5f)) << "the map is open at its edge";
    EXPECT_GT(layout->soliderIntervals, 0);
    EXPECT_EQ(bool(layout->noviceGuidePanel), mapId == 1);
    ASSERT_EQ(int(layout->backDoors.size()), mapId == MapPlan::BackDoorMapID ? roomCount : 0);
    ASSERT_EQ(layout->aiBirthPostion.size(), 6u);

    for (const Handle<DiggingTower>& digging : TowerManager::Instance().GetAllDig()) {
        for (const Handle<SceneObject>& birth : layout->aiBirthPostion) {
            // Robots start outside the range of every digging tower, so none is at its goal from
            // the first frame.
            EXPECT_GT(Distance(birth->Position(), digging->Position()), digging->range);
            EXPECT_TRUE(CanWalk(birth->Position(), digging->Position()));
        }
    }

    // The zombies must get everywhere by the front doors alone.
    for (int number = 1; number <= roomCount; ++number) layout->CloseBackDoor(number);
    layout->BackDoorScan();
    EXPECT_TRUE(CanWalk(layout->zombieBirthPos, {0, 0}));
    ASSERT_FALSE(layout->zombieHomes.empty());
    for (const Handle<ZombieHome>& home : layout->zombieHomes)
        EXPECT_TRUE(CanWalk(layout->zombieBirthPos, home->GetPos()->Position()));

    for (int number = 1; number <= roomCount; ++number) {
        const std::string name = fmt::format("Room{}", number);
        SCOPED_TRACE(name);
        const Handle<SceneObject> room = TowerManager::Instance().GetRoom(name);
        ASSERT_TRUE(room);
        EXPECT_EQ(std::ranges::count(layout->m_roomPositions, number, &RoomPosition::roomNumber), 1);
        EXPECT_TRUE(DataManager::Instance().GetRoomData(mapId, number));
        CheckFloor(*room, *layout->GetRoomDoorPos(name));
        CheckAttackers(name, *TowerManager::Instance().GetTower<DiggingTower>(room), *layout->GetRoomDoorPos(name));
    }
}

// The shipped plan as an editor on another system saves it plays as the plan itself: the same settings, rooms and
// cells.
TEST_P(MapContentTest, ItsPlanReadsTheSameWhateverTheEditorSavedItWith) {
    const std::string shipped = Files::Read(Assets::Path(MapPlan::KeyOf(GetParam())));
    // The shipped file must have bare line feeds, or the savings below would not start from a
    // known form.
    ASSERT_EQ(shipped.find('\r'), shipped.npos);
    const MapPlan plain(shipped);
    for (const support::Saving& saving : support::Savings) {
        SCOPED_TRACE(support::Named(saving));
        const MapPlan plan(support::Resaved(shipped, saving));
        EXPECT_EQ(plan.theme, plain.theme);
        EXPECT_EQ(plan.guideRoom, plain.guideRoom);
        EXPECT_EQ(plan.soldierInterval, plain.soldierInterval);
        EXPECT_EQ(plan.weather.drift, plain.weather.drift);
        EXPECT_EQ(plan.WorldSize(), plain.WorldSize());
        // Fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(plan.rooms.size(), plain.rooms.size());
        for (std::size_t room = 0; room < plan.rooms.size(); ++room) {
            EXPECT_EQ(plan.rooms[room].floor, plain.rooms[room].floor);
            EXPECT_EQ(plan.rooms[room].door, plain.rooms[room].door);
            EXPECT_EQ(plan.rooms[room].backDoor, plain.rooms[room].backDoor);
        }
        // Goes through the printable signs from space to ~, so a cell that moved or changed shows
        // up whatever its sign means.
        for (char sign = ' '; sign < 127; ++sign) EXPECT_EQ(plan.CellsOf(sign), plain.CellsOf(sign)) << sign;
    }
}

// The end of the range is left out, so the maps are 1 to 5, as many as LeastFloor has entries.
INSTANTIATE_TEST_SUITE_P(Maps, MapContentTest, testing::Range(1, 6));

}  // namespace
}  // namespace game
