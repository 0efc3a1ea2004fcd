/*
 * Scans the LevelBuilding rows of one tower kind for the highest MaxClass and turns the levels up
 * to it into fill strings.
 */
#include "towers/PictureLevels.h"

#include <algorithm>

#include "data/queries/Lookup.h"
#include "data/tables/Tables.h"

namespace game {

std::vector<engine::Ask::Fill> PictureLevels(TowerType type, int last, const std::function<bool(int)>& shown) {
    int highest = 0;
    for (const LevelBuilding::Row* row : RowsOf<LevelBuilding>()) {
        if (row->BuildingId == static_cast<int>(type)) highest = std::max(highest, row->MaxClass);
    }
    std::vector<engine::Ask::Fill> fills;
    // No matching row leaves highest at 0 and the list empty; a highest of 12 with a last of 8
    // stops at 8.
    for (int level = 1; level <= std::min(highest, last); ++level) {
        if (!shown || shown(level)) fills.push_back({std::to_string(level)});
    }
    return fills;
}

}  // namespace game
