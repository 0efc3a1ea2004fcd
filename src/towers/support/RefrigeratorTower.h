#pragma once

#include "towers/support/PropTower.h"

namespace game {

// Slows the boss's blows on its room's door.
class RefrigeratorTower : public PropTower {
public:
    static constexpr TowerType Type = TowerType::RefrigeratorTower;

    void InitData() override { refrigeratorData = ReadRow(); }

    // The seconds from one blow to the next.
    float GetAttackSpeedFactor() const { return result / 100.0f + 1; }

    const Props::Row* refrigeratorData = nullptr;  // Its row of the Props table.
};

}  // namespace game
