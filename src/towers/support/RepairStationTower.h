#pragma once

#include "core/events/EventArgs.h"
#include "towers/support/PropTower.h"

namespace game {

class DoorTower;

// Mends its room's door a little every second, until that door breaks or the boss dies.
class RepairStationTower : public PropTower {
public:
    static constexpr TowerType Type = TowerType::RepairStationTower;

    void InitData() override { rsData = ReadRow(); }

    void Init() override;
    void ReturnPool() override { UnRegist(); }
    void RefreshData() { InitData(); }
    // Percent of the door's full blood.
    int GetRepairNum() const { return result; }

    void RepareDoor(int time);
    // Only the user's door shows the work.
    void FixAnimation(bool isShow);
    void StopRepair(const EventArgs& args);
    void UnRegist();

    Handle<DoorTower> doorTower;

    const Props::Row* rsData = nullptr;  // Its row of the Props table.
};

}  // namespace game
