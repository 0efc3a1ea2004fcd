#pragma once

#include "battle/map/SimpleTileMap.h"
#include "battle/map/plan/MapPlan.h"

namespace game {

// Chooses the tiles for a plan: a layer for each room and each kind of terrain, whose tiles join their neighbours,
// with shadows and some litter strewn about.
std::vector<SimpleTile> PaintPlan(const MapPlan& plan);

}  // namespace game
