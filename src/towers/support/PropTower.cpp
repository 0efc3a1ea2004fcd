/*
 * Sets up a tower from its single table row, which the virtual InitData stores for each kind.
 */
#include "towers/support/PropTower.h"

#include "core/time/UniqueName.h"
#include "data/DataManager.h"

namespace game {

void PropTower::Init() {
    keyName = UniqueName(ToString(towerType));
    InitData();
    // ThornTower takes a level above 0 as the sign that set-up took place.
    ++level;
}

const Props::Row* PropTower::ReadRow() {
    const Props::Row* row = DataManager::Instance().GetPropsById(towerType);
    // A missing row counts as strength 0.
    result = row ? row->Result : 0;
    return row;
}

}  // namespace game
