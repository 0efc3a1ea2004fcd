#pragma once

#include "data/tables/Tables.h"
#include "towers/BaseTower.h"
#include "towers/producers/Payee.h"

namespace game {

// Any of the mining machines: digs up coins every second, for the robot that built it or else for the user.
class MiningTower : public BaseTower {
public:
    void Init() override;
    void LevelUp() override;
    void ReturnPool() override { StopTicking(); }
    void RefreshData();
    void Mining();

    Handle<RobotController> robotController;      // The owner, fixed at set-up; null for the user.
    const Production::Row* miningData = nullptr;  // Of its level.

private:
    Payee payee;
};

}  // namespace game
