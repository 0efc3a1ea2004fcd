#pragma once

#include "battle/map/plan/MapPlan.h"

namespace game {

// Paints a plan with its palette into a new grid, ready to be exported. Throws when the palette lacks a tile.
SceneObject& CreateDrawingGrid(const MapPlan& plan);

}  // namespace game
