#pragma once

#include "data/TowerType.h"
#include "robots/goals/RobotBehaviour.h"

namespace game {

class BaseTower;

// Raises towers of one kind, a level at a time, until enough of them have the wanted level. It leaves checking the
// purse to its guards. Parameters: TowerType, how many, level, whether the highest tower goes first.
class RobotLvUpBehaviour : public RobotBehaviour {
public:
    void DoBehaviour(RobotState* state) override;
    bool isComplete() const override;
    void onCreate(const Parameters& ps) override;
    void GetStatus(RobotAIDebugInfo& info) override;

    // The tower to raise next. Once chosen it stays chosen until it is raised or gone, however dear it is.
    Handle<BaseTower> curNeedLvUp();
    // The door and the digging tower are picked whatever their level; others only below the wanted one.
    Handle<BaseTower> GetNeedLvUpTower() const;

    TowerType towerType{};
    int needLvUpCount = 0;
    int towerNeedLv = 0;
    bool lvPriority = false;

private:
    Handle<BaseTower> _curNeedLvUp;
};

}  // namespace game
