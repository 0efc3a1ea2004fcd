#pragma once

#include "battle/map/plan/MapPlan.h"
#include "engine/scene/Builder.h"

namespace game {

// What a map shows besides its tiles: the ground (on `root` itself, as large as the map), what stands on it, the
// lights and the weather.
void BuildScenery(Builder root, const MapPlan& plan);

}  // namespace game
