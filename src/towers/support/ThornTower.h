#pragma once

#include "towers/support/PropTower.h"

namespace game {

// Grows thorns on its room's door, which hurt the boss at each of its blows.
class ThornTower : public PropTower {
public:
    static constexpr TowerType Type = TowerType::ThornTower;

    void InitData() override { thornData = ReadRow(); }

    void Init() override;
    void ReturnPool() override;
    // Percent of the boss's full blood.
    int GetResult() const { return result; }

    const Props::Row* thornData = nullptr;  // Its row of the Props table.
};

}  // namespace game
