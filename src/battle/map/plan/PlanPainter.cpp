/*
 * Turns a plan into named layers of cells paired with tile names. Terrain and roads go through
 * Joined, which picks each tile by the neighbours it meets, while litter, footings and rooms are
 * filled or strewn. The render orders decide what covers what. The dice depend on the cell and the
 * purpose alone, so the same plan is painted the same way every time.
 */
#include "battle/map/plan/PlanPainter.h"

#include <cstdint>
#include <unordered_set>

#include "engine/physics/Layers.h"

namespace game {
namespace {

using Cells = std::vector<Vec2Int>;

namespace orders {
// Shade lies above floors and litter but below walls, so a shadow falls on the ground and not on
// the wall itself.
constexpr int Road = -50, Footing = -48, Pool = -46, Room = -40, Litter = -36, Shade = -30, Wall = -20;
}

// Small tiles that are strewn over a share of some cells.
struct Litter {
    std::string stem;
    int kinds;
    float share;
};

SimpleTile Layer(std::string name, int order) {
    return {.name = std::move(name), .renderOrder = order};
}

SimpleTile SolidLayer(std::string name, int order) {
    return {.name = std::move(name), .renderOrder = order, .havCollider = true, .layer = layers::Obstacle};
}

void Fill(SimpleTile& layer, const Cells& cells, const std::string& tile) {
    for (const Vec2Int cell : cells) layer.tiles.emplace_back(cell, tile);
}

void Strew(SimpleTile& layer, const Cells& cells, const Litter& litter) {
    for (const Vec2Int cell : cells) {
        if (MapPlan::Dice(cell, 0) >= litter.share) continue;
        // A second throw picks the kind, so it does not hang on the one that let the cell through:
        // 0.6 with 4 kinds gives 1 + int(2.4), tile 3.
        layer.tiles.emplace_back(cell,
                                 fmt::format("{}_{}", litter.stem, 1 + int(MapPlan::Dice(cell, 1) * litter.kinds)));
    }
}

// Each tile is named after the sides on which it joins a neighbour.
template <class Joins>
SimpleTile Joined(SimpleTile layer, const Cells& cells, const std::string& stem, Joins joins) {
    for (const Vec2Int cell : cells) {
        std::string sides;
        for (int side = 0; side < 4; ++side) {
            // FourSides runs up, right, down, left, in step with these letters, so a cell joined
            // above and to the left is always "nw"; "o" stands for no side at all.
            if (joins(cell + FourSides[side])) sides += "nesw"[side];
        }
        layer.tiles.emplace_back(cell, stem + "_" + (sides.empty() ? "o" : sides));
    }
    return layer;
}

SimpleTile Terrain(const MapPlan& plan, SimpleTile layer, char sign, const std::string& stem) {
    // Cells beyond the grid read as wilds, so wilds at the rim join outwards instead of ending
    // there.
    return Joined(std::move(layer), plan.CellsOf(sign), stem, [&](Vec2Int cell) { return plan.At(cell) == sign; });
}

// A road runs on under a marker that stands in it, and up to a door.
SimpleTile Roads(const MapPlan& plan) {
    Cells cells = plan.CellsOf(signs::Road);
    // The markers that the road runs on under, looked up by cell: a plan may hold as many markers as cells.
    std::unordered_set<std::uint64_t> markers;
    // Both halves go through uint32, or a negative y would spread its sign bits over x's half of
    // the key.
    const auto keyOf = [](Vec2Int cell) { return std::uint64_t(std::uint32_t(cell.x)) << 32 | std::uint32_t(cell.y); };
    for (const char marker : {signs::BossStart, signs::BossHome, signs::Burrow}) {
        for (const Vec2Int cell : plan.CellsOf(marker)) {
            const auto isRoad = [&](Vec2Int side) { return plan.At(cell + side) == signs::Road; };
            // A marker with a single road beside it ends the road and gets no road tile; with two
            // or more the road passes under it.
            if (std::ranges::count_if(FourSides, isRoad) < 2) continue;
            cells.push_back(cell);
            markers.insert(keyOf(cell));
        }
    }
    return Joined(Layer("Road", orders::Road), cells, plan.theme + "_road", [&](Vec2Int cell) {
        const char sign = plan.At(cell);
        // Doors and wilds count as joined though no road tile is laid there, so the road reaches
        // right up to them.
        return sign == signs::Door || sign == signs::BackDoor || sign == signs::Wilds || sign == signs::Road ||
               markers.contains(keyOf(cell));
    });
}

SimpleTile RoomLayer(const MapPlan::Room& room) {
    SimpleTile layer = Layer(room.Name(), orders::Room);
    layer.roomPos = {room.mine.x, room.mine.y};
    Fill(layer, room.floor, "floor");
    Fill(layer, {room.door}, "threshold");
    return layer;
}

SimpleTile LitterLayer(const MapPlan& plan) {
    SimpleTile layer = Layer("Litter", orders::Litter);
    Strew(layer, plan.CellsOf(signs::Ground), {plan.theme + "_litter", 4, 0.2f});
    Strew(layer, plan.CellsOf(signs::Road), {plan.theme + "_litter", 2, 0.07f});
    for (const MapPlan::Room& room : plan.rooms) Strew(layer, room.floor, {"wear", 3, 0.3f});
    // A back door's sill is not in its room's layer, where a tap on it would offer to build.
    Fill(layer, plan.CellsOf(signs::BackDoor), "threshold");
    Fill(layer, plan.CellsOf(signs::Burrow), "burrow");
    Fill(layer, plan.CellsOf(signs::BossHome), "lair");
    Fill(layer, {{0, 0}}, "lift");
    return layer;
}

}  // namespace

std::vector<SimpleTile> PaintPlan(const MapPlan& plan) {
    SimpleTile footings = SolidLayer("Scenery", orders::Footing);
    // Every standing thing blocks its cell through this solid tile, since the picture that
    // BuildScenery puts there is given no collider.
    for (const signs::Scenery& scenery : signs::AllScenery) Fill(footings, plan.CellsOf(scenery.sign), "footing");

    std::vector<SimpleTile> layers{
        Terrain(plan, SolidLayer("Wilds", orders::Wall), signs::Wilds, plan.theme + "_edge"),
        Terrain(plan, SolidLayer("Wall", orders::Wall), signs::Wall, plan.theme + "_wall"),
        Terrain(plan, SolidLayer("Pool", orders::Pool), signs::Pool, plan.theme + "_pool"),
        Terrain(plan, Layer("WildsShade", orders::Shade), signs::Wilds, "shade"),
        Terrain(plan, Layer("WallShade", orders::Shade), signs::Wall, "shade"),
        footings,
        Roads(plan),
        LitterLayer(plan),
    };
    for (const MapPlan::Room& room : plan.rooms) layers.push_back(RoomLayer(room));
    return layers;
}

}  // namespace game
