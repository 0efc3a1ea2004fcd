/*
 * Builds scene objects from layer data and reads such objects back into it. One grid is made first
 * and holds the layers as its children. Both directions carry the name, the offset along x, the
 * draw order, the collider and the tiles, while a room's position is only read back, from the
 * first child.
 */
#include "battle/map/MapLayers.h"

#include "battle/map/plan/MapPlan.h"
#include "engine/physics/Collider.h"
#include "engine/render/world/TileGrid.h"

namespace game {

SceneObject& MapLayers::CreateGrid(const std::string& name) {
    SceneObject& grid = Scene::Create(name);
    grid.Add<TileGrid>(Vec2(MapCellSize));
    return grid;
}

TileMap& MapLayers::Create(const SimpleTile& layer, SceneObject& grid, const TileLookup& tileNamed) {
    SceneObject& object = Scene::Create(layer.name, grid);
    object.layer = layer.layer;
    object.SetLocalPosition({layer.x, 0});
    TileMap& tileMap = object.Add<TileMap>();
    tileMap.order = layer.renderOrder;
    for (const auto& [cell, name] : layer.tiles) tileMap.SetTile(cell, tileNamed(name));
    if (layer.havCollider) {
        // The collider takes its cells from the tile map, so the tiles must be set first.
        std::vector<Vec2Int> cells;
        for (const TileMap::Cell& cell : tileMap.Cells()) cells.push_back(cell.at);
        object.Add<Collider>().SetCells(cells, tileMap.CellSize());
    }
    return tileMap;
}

SimpleTile MapLayers::Export(const TileMap& tileMap) {
    const SceneObject& object = tileMap.Object();
    SimpleTile layer{object.name, object.LocalPosition().x, tileMap.order, bool(object.Get<Collider>()), {},
                     object.layer};
    // Without a child, roomPos keeps Pos::Nowhere and the layer is exported as no room.
    if (object.ChildCount() > 0) {
        const Vec2 marker = object.ChildAt(0).Position();
        layer.roomPos = {marker.x, marker.y};
    }
    for (const TileMap::Cell& cell : tileMap.Cells()) layer.tiles.emplace_back(cell.at, cell.tile->name);
    return layer;
}

}  // namespace game
