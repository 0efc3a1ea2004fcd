#pragma once

#include "data/tables/Tables.h"
#include "towers/BaseTower.h"
#include "towers/producers/Payee.h"

namespace game {

// Makes electricity for the room's owner every second.
class GeneratorTower : public BaseTower {
public:
    static constexpr TowerType Type = TowerType::GeneratorTower;

    void Init() override;
    void LevelUp() override;
    void ReturnPool() override { StopTicking(); }
    void RefreshData();
    void Mining();

    bool isPlayer = false;

    const Production::Row* generatorData = nullptr;  // Of its level.

private:
    void ChangeIcon() override { ShowLevelSprite(); }

    Payee payee;
};

}  // namespace game
