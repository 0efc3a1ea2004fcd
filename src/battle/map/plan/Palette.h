#pragma once

#include "battle/map/plan/MapPlan.h"
#include "engine/render/world/TileMap.h"

namespace game {

// The tiles that a plan can be painted with: those of every map, and those of its theme. Each is named like its
// picture.
std::vector<Asset<Tile>> PaletteOf(const MapPlan& plan);

}  // namespace game
