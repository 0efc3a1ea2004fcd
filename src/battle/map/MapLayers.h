#pragma once

#include "battle/map/SimpleTileMap.h"
#include "engine/render/world/TileMap.h"

// Turns the layers of a map file into tile maps in the scene, and back.
namespace game::MapLayers {

using TileLookup = std::function<Asset<Tile>(const std::string& name)>;

SceneObject& CreateGrid(const std::string& name);
TileMap& Create(const SimpleTile& layer, SceneObject& grid, const TileLookup& tileNamed);
SimpleTile Export(const TileMap& tileMap);

}  // namespace game::MapLayers
