/*
 * Registers the templates from which a map's objects are built: a background and a palette for
 * each map, and one path finder besides. A plan is read only when its template is built.
 * BuildBackground then puts the scenery on the root and fills the MapBackGround there with handles
 * and points: the miners' places, the boss's homes, a door marker and burrows for each room, the
 * back doors and the guide's trail. Back doors and the trail start hidden, to be switched on
 * during a match.
 */
#include "battle/map/MapBackGround.h"
#include "battle/map/plan/Palette.h"
#include "battle/map/scenery/PulsingSprite.h"
#include "battle/map/scenery/Scenery.h"
#include "core/ui/KeepClear.h"
#include "engine/assets/Localization.h"
#include "engine/assets/Template.h"
#include "engine/navigation/PathGraph.h"
#include "engine/physics/Collider.h"
#include "engine/render/world/WorldText.h"

namespace game {
namespace {

constexpr int MapCount = 5;
constexpr int MinerCount = 6;
constexpr float MinerRingRadius = 1.1f;
// How far from the door's middle they stand. The boss is tall, so below a door it keeps further off.
constexpr float BossBelowDoor = 1.3f, BossAboveDoor = 1.1f, SoldiersFromDoor = 0.95f, ArrowFromDoor = 1.2f;
// An open door has slid this far into the wall.
constexpr float DoorTravel = 0.98f;
constexpr std::size_t BurrowsPerRoom = 2;
// Soldiers have at least this far to come, which gives the guns their chance.
constexpr float ShortestMarch = 6;
constexpr int FloorMarkOrder = 0, StandingOrder = 10, LabelOrder = 50;

const TermAsk ThisWay{"Map/this_way", 0, "the map shows by the arrow to a free room"};

DoorPos& AddDoorMarker(Builder parent, const MapPlan& plan, const MapPlan::Room& room) {
    const Vec2 door = MapPlan::Center(room.door), outwards = -plan.Inwards(room.door);
    const bool onTop = outwards.y > 0;
    auto& marker = parent.Child(room.Name()).At(door).Add<DoorPos>();
    marker.endPos = door;
    // startPos is the open door and endPos the shut one. The door slides towards the side of the
    // room's middle: one at x 3 in a room centred on x 4 opens to 3.98.
    marker.startPos = door + Vec2(door.x < room.middle.x ? DoorTravel : -DoorTravel, 0);
    marker.attackPos = door + outwards * (onTop ? BossAboveDoor : BossBelowDoor);
    marker.zombieSoldierAttackPos = door + outwards * SoldiersFromDoor;
    marker.doorDirection = onTop ? DoorPos::FromAbove : DoorPos::FromBelow;

    // The arrow shows the way in that faces the miners, as long as pointing up or down will do.
    const Vec2Int entrance = room.backDoor && plan.Inwards(*room.backDoor).x == 0 ? *room.backDoor : room.door;
    const Vec2 inwards = plan.Inwards(entrance);
    // The arrow stands outside the entrance. For a room that lies above it, inwards is (0, 1), so
    // the arrow is 1.2 below the entrance with direction 0; for a room below, 1.2 above with 1.
    marker.guidePos = {MapPlan::Center(entrance) - inwards * ArrowFromDoor, inwards.y > 0 ? 0 : 1};
    return marker;
}

SoliderBirthPos BirthGroup(const MapPlan::Room& room, std::vector<Handle<SceneObject>> burrows) {
    const auto march = [&](Handle<SceneObject> burrow) {
        return Distance(burrow->Position(), MapPlan::Center(room.door));
    };
    std::erase_if(burrows, [&](Handle<SceneObject> burrow) { return march(burrow) < ShortestMarch; });
    // With burrows 4, 7, 9 and 12 away, 4 is already gone and 7 and 9 are kept. The stable sort
    // leaves equal distances in the plan's order, so the choice does not vary.
    std::ranges::stable_sort(burrows, {}, march);
    // The min keeps resize from padding a short list with empty handles; a room with no burrow far
    // enough gets an empty list.
    burrows.resize(std::min(burrows.size(), BurrowsPerRoom));
    return {room.Name(), burrows};
}

const engine::PictureAsk BackDoorGate{"Assets/Asset/Maps/back_door.png", "a room's back door shows while it is shut"};
const engine::PictureAsk GuideStep{"Assets/Asset/Maps/guide_step.png",
                                   "the guide lights up in turn on the way to the player's room"};

Builder AddBackDoor(Builder parent, Vec2Int cell) {
    const Builder gate = parent.Child("BackDoor").At(MapPlan::Center(cell)).OnLayer(layers::Obstacle).Inactive();
    gate.Add<SpriteRenderer>(BackDoorGate, StandingOrder);
    // The collider has its own switch, which starts off as well: showing the gate does not by
    // itself make it block.
    gate.Add<Collider>().SetBox(Vec2(MapCellSize)).SetEnabled(false);
    return gate;
}

// A trail of chevrons that light up in turn, from the start through the door to the mine.
Builder AddGuidePanel(Builder parent, const MapPlan::Room& room) {
    constexpr float FirstStep = 1.9f, Stride = 0.8f, ClearOfMine = 1.3f;
    const Builder panel = parent.Child("NoviceGuidePanel").Inactive();
    const Vec2 door = MapPlan::Center(room.door);
    // Steps climb straight up at the door's x. With the mine at y 6 they lie at 1.9, 2.7, 3.5 and
    // 4.3; with the mine at y 3 or lower there are none.
    for (float y = FirstStep; y < room.mine.y - ClearOfMine; y += Stride) {
        auto& step = panel.Child("Step").At(door.x, y).Add<PulsingSprite>(GuideStep, FloorMarkOrder);
        // Each step pulses 0.16 seconds later than the one below, so the glow runs up towards the
        // mine.
        step.delay = y / 5;
        step.dimmest = 0.3f;
    }
    auto& label = panel.Child("Label")
                      .At(door.x + 0.6f, FirstStep + Stride)
                      .Add<WorldText>(Localization::Get(ThisWay), 52.0f, LabelOrder);
    label.style.align = TextAlign::Left;
    label.color = colors::Good;
    label.Object().Add<KeepClear>();
    return panel;
}

void BuildBackground(Builder root, const MapPlan& plan) {
    BuildScenery(root, plan);
    root.Add<Collider>().SetBox(plan.WorldSize()).AsTrigger().Touching(MaskOf());

    auto& layout = root.Add<MapBackGround>();
    layout.soliderIntervals = plan.soldierInterval;
    // Needs a plan with at least one boss start, as front() of an empty list is undefined; further
    // ones are not used here.
    layout.zombieBirthPos = MapPlan::Center(plan.CellsOf(signs::BossStart).front());
    for (int miner = 0; miner < MinerCount; ++miner) {
        // Six places 60 degrees apart around the origin: miner 0 at (0, 1.1), miner 3 opposite at
        // (0, -1.1).
        const Vec2 place = Rotated({0, MinerRingRadius}, 360.0f * miner / MinerCount);
        layout.aiBirthPostion.push_back(root.Child("BirthPoint").At(place));
    }
    for (const Vec2Int cell : plan.CellsOf(signs::BossHome)) {
        auto& home = root.Child("ZombieHome").Add<ZombieHome>();
        home.x = MapPlan::Center(cell).x;
        home.y = MapPlan::Center(cell).y;
        layout.zombieHomes.push_back(home);
    }
    // Made once, before the rooms, so that one burrow can serve the groups of several rooms.
    std::vector<Handle<SceneObject>> burrows;
    for (const Vec2Int cell : plan.CellsOf(signs::Burrow))
        burrows.push_back(root.Child("Burrow").At(MapPlan::Center(cell)));

    const Builder doors = root.Child("Doors");
    for (const MapPlan::Room& room : plan.rooms) {
        layout.doorPos.push_back(AddDoorMarker(doors, plan, room));
        layout.m_roomPositions.push_back({room.number, room.middle.x, room.middle.y});
        layout.m_birthPos.push_back(BirthGroup(room, burrows));
        if (room.backDoor) layout.backDoors.push_back(AddBackDoor(doors, *room.backDoor));
        if (room.Name() == plan.guideRoom) layout.noviceGuidePanel = AddGuidePanel(root, room);
    }
}

void BuildPalette(Builder root, const MapPlan& plan) {
    auto& tiles = root.Child("Tiles").Add<TileMap>();
    int column = 0;
    for (const Asset<Tile>& tile : PaletteOf(plan)) tiles.SetTile({column++, 0}, tile);
}

std::vector<Template> MapTemplates() {
    std::vector<Template> templates;
    for (int id = 1; id <= MapCount; ++id) {
        const auto add = [&](const char* name, void (*build)(Builder, const MapPlan&)) {
            // The stored template copies id and build, as it runs after this loop is over. For id
            // 3 and "Tiles" the key is "Assets/Asset/Level3/Prefabs/Map3Tiles.prefab".
            templates.emplace_back(fmt::format("Assets/Asset/Level{0}/Prefabs/Map{0}{1}.prefab", id, name),
                                   [=](Builder root) {
                                       // A plan that cannot be read has been logged, and leaves the object bare.
                                       if (const Asset<MapPlan> plan = Assets::Get<MapPlan>(MapPlan::KeyOf(id)))
                                           build(root, *plan);
                                   });
        };
        add("BackGround", BuildBackground);
        add("Tiles", BuildPalette);
    }
    templates.emplace_back("Assets/Asset/GameComn/Prefab/PathFinder.prefab",
                           [](Builder root) { root.Add<PathGraph>(); });
    return templates;
}

const RegisterTemplates templates{MapTemplates()};

}  // namespace
}  // namespace game
