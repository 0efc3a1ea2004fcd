#pragma once

#include "towers/BaseTower.h"

namespace game {

// A tower without levels, hint or talents, whose strength is one number of the Props table.
class PropTower : public BaseTower {
public:
    void Init() override;
    void InitData();

protected:
    int result = 0;
};

}  // namespace game
