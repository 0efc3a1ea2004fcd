#pragma once

#include "robots/strategies/RobotPlan.h"

// Goal lists that strategies of several kinds have in common.
namespace game::plan {

using enum TowerType;

// clang-format off
inline Goals FirstGenerator() { return {{Build(GeneratorTower)}}; }

// The last stage of the defence and balance kinds.

inline Goals FinishOnMap2() {
    return {{Raise(DoorTower, 12)}, {Raise(DigTower, 10)}, {Raise(GunTower, 10, All)}, {Raise(GeneratorTower, 5, All)}};
}

inline Goals FinishOnMap3() {
    return {{Raise(DoorTower, 15)}, {Raise(DigTower, 13)}, {Raise(GunTower, 13, All)}, {Raise(GeneratorTower, 8, All)},
            {Raise(RocketGunTower, 7, All)}, {Build(GeneratorTower, Between(1, 2))}};
}

inline Goals FinishOnMap4() {
    return {{Raise(DoorTower, 15)}, {Raise(DigTower, 13)}, {Raise(GunTower, 15, All)}, {Raise(GeneratorTower, 10, All)},
            {Raise(RocketGunTower, 8, All)}, {Build(GeneratorTower, Between(2, 3))}};
}

// What runs beside the stages: support towers, and a door repair that is never done with.

inline Goals SupportSideBySide() { return {{Build(RepairStationTower)}, {Build(Mining1Tower)}, {RepairDoor}}; }

inline Goals SupportOnMap1() { return {{Build(RepairStationTower), Build(Mining1Tower)}, {RepairDoor}}; }

inline Goals SupportOnMap2() {
    return {{Build(RepairStationTower), Build(Mining1Tower), Build(Mining2Tower)}, {RepairDoor}};
}

inline Goals SupportOnMap3() {
    return {{Build(RepairStationTower), Build(Mining1Tower), Build(RefrigeratorTower), Build(Mining2Tower)},
            {RepairDoor}};
}

inline Goals SupportOnMap4() {
    return {{Build(RepairStationTower, Between(1, 2)), Build(ATMTower), Build(Mining1Tower), Build(RefrigeratorTower),
             Build(ThornTower), Build(Mining2Tower)},
            {RepairDoor}};
}

inline Goals SupportOnMap5() {
    return {{Build(RepairStationTower, Between(2, 3)), Build(ATMTower), Build(Mining1Tower), Build(RefrigeratorTower),
             Build(ThornTower), Build(TrapTower), Build(Mining2Tower), Build(Mining3Tower)},
            {RepairDoor}};
}
// clang-format on

}  // namespace game::plan
