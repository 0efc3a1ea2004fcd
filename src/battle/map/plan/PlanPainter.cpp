#include "battle/map/plan/PlanPainter.h"

#include <cstdint>
#include <filesystem>
#include <unordered_set>

#include "engine/physics/Layers.h"
#include "engine/render/PictureAsk.h"

namespace game {
namespace {

using Cells = std::vector<Vec2Int>;

namespace orders {
constexpr int Road = -50, Footing = -48, Pool = -46, Room = -40, Litter = -36, Shade = -30, Wall = -20;
}

using engine::Ask;
using engine::AskValues;
using engine::PictureAsk;

// How many kinds of litter each theme draws, and of wear the rooms' floors.
constexpr int GroundLitterKinds = 4, RoadLitterKinds = 2, WearKinds = 3;

// The name of each tile that joins its neighbours on some sides: "o" alone, then the sides in the order n, e, s, w.
std::vector<std::string> AllSides() {
    std::vector<std::string> all;
    for (int joins = 0; joins < 16; ++joins) {
        std::string sides;
        for (int side = 0; side < 4; ++side) {
            if (joins & (1 << side)) sides += "nesw"[side];
        }
        all.push_back(sides.empty() ? "o" : sides);
    }
    return all;
}

// Each theme of the maps, with each of `seconds`.
AskValues ThemesWith(std::string_view from, std::vector<std::string> (*seconds)()) {
    return {from, [seconds] {
                std::vector<Ask::Fill> fills;
                for (const std::string& theme : MapPlan::Themes()) {
                    for (const std::string& second : seconds()) fills.push_back({theme, second});
                }
                return fills;
            }};
}

std::vector<std::string> Kinds(int count) {
    std::vector<std::string> kinds;
    for (int kind = 1; kind <= count; ++kind) kinds.push_back(std::to_string(kind));
    return kinds;
}

const AskValues ThemeSides = ThemesWith("the theme of each map's plan, with the sides a tile joins on", AllSides);
const PictureAsk WallTiles{"Assets/Asset/Maps/{0}/Tiles/{0}_wall_{1}.png", "the map draws as its walls", ThemeSides};
const PictureAsk Edges{"Assets/Asset/Maps/{0}/Tiles/{0}_edge_{1}.png", "the map draws round its wilds", ThemeSides};
const PictureAsk Pools{"Assets/Asset/Maps/{0}/Tiles/{0}_pool_{1}.png", "the map draws as its pools", ThemeSides};
const PictureAsk RoadTiles{"Assets/Asset/Maps/{0}/Tiles/{0}_road_{1}.png", "the map draws as its roads", ThemeSides};
const PictureAsk Shade{"Assets/Asset/Maps/Tiles/shade_{0}.png",
                       "every map casts beside its walls and wilds",
                       {"the sides a tile joins on", [] { return engine::FillsOf(AllSides()); }}};
const PictureAsk ThemeLitter{
    "Assets/Asset/Maps/{0}/Tiles/{0}_litter_{1}.png", "the map strews over its ground",
    ThemesWith("the theme of each map's plan, with each kind of its litter", [] { return Kinds(GroundLitterKinds); })};
const PictureAsk Wear{"Assets/Asset/Maps/Tiles/wear_{0}.png",
                      "every map strews over its rooms' floors",
                      {"each kind of wear", [] { return engine::FillsOf(Kinds(WearKinds)); }}};
const PictureAsk Floor{"Assets/Asset/Maps/Tiles/floor.png", "every map draws as its rooms' floors"};
const PictureAsk Threshold{"Assets/Asset/Maps/Tiles/threshold.png", "every map draws under its doors"};
const PictureAsk Footing{"Assets/Asset/Maps/Tiles/footing.png", "every map draws under its scenery"};
const PictureAsk Burrow{"Assets/Asset/Maps/Tiles/burrow.png", "every map draws where its soldiers come out"};
const PictureAsk Lair{"Assets/Asset/Maps/Tiles/lair.png", "every map draws at its boss's home"};
const PictureAsk Lift{"Assets/Asset/Maps/Tiles/lift.png", "every map draws at its middle, where the miners come up"};

// A tile is named by its picture's file, which the map's tiles are found by.
std::string TileOf(const engine::Asked<PictureAsk>& picture) {
    return std::filesystem::path(picture.Name()).stem().string();
}

// Small tiles that are strewn over a share of some cells.
struct Litter {
    const PictureAsk& picture;
    std::string theme;  // empty for a picture of every map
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
        const int kind = 1 + int(MapPlan::Dice(cell, 1) * litter.kinds);
        layer.tiles.emplace_back(
            cell, TileOf(litter.theme.empty() ? litter.picture(kind) : litter.picture(litter.theme, kind)));
    }
}

// Each tile is named after the sides on which it joins a neighbour.
// The picture for the sides, of the map's theme or of every map's.
template <class Joins>
SimpleTile Joined(SimpleTile layer, const Cells& cells, const PictureAsk& picture, const std::string& theme,
                  Joins joins) {
    for (const Vec2Int cell : cells) {
        std::string sides;
        for (int side = 0; side < 4; ++side) {
            if (joins(cell + FourSides[side])) sides += "nesw"[side];
        }
        if (sides.empty()) sides = "o";
        layer.tiles.emplace_back(cell, TileOf(theme.empty() ? picture(sides) : picture(theme, sides)));
    }
    return layer;
}

SimpleTile Terrain(const MapPlan& plan, SimpleTile layer, char sign, const PictureAsk& picture,
                   const std::string& theme) {
    return Joined(std::move(layer), plan.CellsOf(sign), picture, theme,
                  [&](Vec2Int cell) { return plan.At(cell) == sign; });
}

// A road runs on under a marker that stands in it, and up to a door.
SimpleTile Roads(const MapPlan& plan) {
    Cells cells = plan.CellsOf(signs::Road);
    // The markers that the road runs on under, looked up by cell: a plan may hold as many markers as cells.
    std::unordered_set<std::uint64_t> markers;
    const auto keyOf = [](Vec2Int cell) { return std::uint64_t(std::uint32_t(cell.x)) << 32 | std::uint32_t(cell.y); };
    for (const char marker : {signs::BossStart, signs::BossHome, signs::Burrow}) {
        for (const Vec2Int cell : plan.CellsOf(marker)) {
            const auto isRoad = [&](Vec2Int side) { return plan.At(cell + side) == signs::Road; };
            if (std::ranges::count_if(FourSides, isRoad) < 2) continue;
            cells.push_back(cell);
            markers.insert(keyOf(cell));
        }
    }
    return Joined(Layer("Road", orders::Road), cells, RoadTiles, plan.theme, [&](Vec2Int cell) {
        const char sign = plan.At(cell);
        return sign == signs::Door || sign == signs::BackDoor || sign == signs::Wilds || sign == signs::Road ||
               markers.contains(keyOf(cell));
    });
}

SimpleTile RoomLayer(const MapPlan::Room& room) {
    SimpleTile layer = Layer(room.Name(), orders::Room);
    layer.roomPos = {room.mine.x, room.mine.y};
    Fill(layer, room.floor, TileOf(Floor));
    Fill(layer, {room.door}, TileOf(Threshold));
    return layer;
}

SimpleTile LitterLayer(const MapPlan& plan) {
    SimpleTile layer = Layer("Litter", orders::Litter);
    Strew(layer, plan.CellsOf(signs::Ground), {ThemeLitter, plan.theme, GroundLitterKinds, 0.2f});
    Strew(layer, plan.CellsOf(signs::Road), {ThemeLitter, plan.theme, RoadLitterKinds, 0.07f});
    for (const MapPlan::Room& room : plan.rooms) Strew(layer, room.floor, {Wear, "", WearKinds, 0.3f});
    // A back door's sill is not in its room's layer, where a tap on it would offer to build.
    Fill(layer, plan.CellsOf(signs::BackDoor), TileOf(Threshold));
    Fill(layer, plan.CellsOf(signs::Burrow), TileOf(Burrow));
    Fill(layer, plan.CellsOf(signs::BossHome), TileOf(Lair));
    Fill(layer, {{0, 0}}, TileOf(Lift));
    return layer;
}

}  // namespace

std::vector<SimpleTile> PaintPlan(const MapPlan& plan) {
    SimpleTile footings = SolidLayer("Scenery", orders::Footing);
    for (const signs::Scenery& scenery : signs::AllScenery) Fill(footings, plan.CellsOf(scenery.sign), TileOf(Footing));

    std::vector<SimpleTile> layers{
        Terrain(plan, SolidLayer("Wilds", orders::Wall), signs::Wilds, Edges, plan.theme),
        Terrain(plan, SolidLayer("Wall", orders::Wall), signs::Wall, WallTiles, plan.theme),
        Terrain(plan, SolidLayer("Pool", orders::Pool), signs::Pool, Pools, plan.theme),
        Terrain(plan, Layer("WildsShade", orders::Shade), signs::Wilds, Shade, ""),
        Terrain(plan, Layer("WallShade", orders::Shade), signs::Wall, Shade, ""),
        footings,
        Roads(plan),
        LitterLayer(plan),
    };
    for (const MapPlan::Room& room : plan.rooms) layers.push_back(RoomLayer(room));
    return layers;
}

}  // namespace game
