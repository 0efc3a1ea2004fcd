#pragma once

#include "core/events/EventArgs.h"
#include "towers/producers/Payee.h"
#include "towers/support/PropTower.h"

namespace game {

// The cash machine: whenever a tower of its room hits a zombie, it pays that tower's level in coins.
class ATMTower : public PropTower {
public:
    static constexpr TowerType Type = TowerType::ATMTower;

    void InitData() override { atmData = ReadRow(); }

    void Init() override;
    void ReturnPool() override;
    void CheckATM(const EventArgs& args);

    Handle<RobotController> robotController;  // The owner, fixed at set-up; null for the user.
    const Props::Row* atmData = nullptr;      // Its row of the Props table.

private:
    Payee payee;
};

}  // namespace game
