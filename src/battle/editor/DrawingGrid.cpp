/*
 * Turns a map plan into a grid of tile maps. The palette is gathered first, PaintPlan then yields
 * one layer after another, and each layer becomes a tile map whose tiles are looked up in the
 * palette by name.
 */
#include "battle/editor/DrawingGrid.h"

#include "battle/map/MapLayers.h"
#include "battle/map/plan/Palette.h"
#include "battle/map/plan/PlanPainter.h"

namespace game {

SceneObject& CreateDrawingGrid(const MapPlan& plan) {
    const std::vector<Asset<Tile>> palette = PaletteOf(plan);
    // Throws for an unknown name instead of leaving a hole in the map; BuildScene catches that and
    // ends the start with this text.
    const auto tileNamed = [&](const std::string& name) {
        const auto tile = std::ranges::find(palette, name, &Tile::name);
        if (tile == palette.end()) {
            throw std::runtime_error(
                fmt::format("its painting asks for the tile {}, which neither the common tiles "
                            "nor those of the theme {} have",
                            name, plan.theme));
        }
        return *tile;
    };
    SceneObject& grid = MapLayers::CreateGrid("Grid");
    for (const SimpleTile& layer : PaintPlan(plan)) {
        SceneObject& object = MapLayers::Create(layer, grid, tileNamed).Object();
        // The export knows a room by this child, which marks the place of its digging tower.
        if (layer.IsRoom()) Scene::Create("Marker", object).SetPosition({layer.roomPos.X, layer.roomPos.Y});
    }
    return grid;
}

}  // namespace game
