#pragma once

#include "data/tables/Tables.h"
#include "towers/BaseTower.h"

namespace game {

// A tower without levels, hint or talents, whose strength is one number of the Props table.
class PropTower : public BaseTower {
public:
    void Init() override;
    // Reads the kind's row again; each kind keeps it under its own name.
    virtual void InitData() { ReadRow(); }

protected:
    // Also takes its Result.
    const Props::Row* ReadRow();

    int result = 0;
};

}  // namespace game
