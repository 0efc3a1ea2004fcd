#pragma once

#include <functional>

#include "data/TowerType.h"
#include "engine/assets/Ask.h"

namespace game {

// The values of an ask of a picture that a tower shows at its level: each level from 1 to the highest MaxClass that
// LevelBuilding.csv gives the kind on any map, for which `shown` holds; a level past `last` shows the last picture,
// so the levels stop there.
std::vector<engine::Ask::Fill> PictureLevels(TowerType type, int last, const std::function<bool(int)>& shown = {});

}  // namespace game
