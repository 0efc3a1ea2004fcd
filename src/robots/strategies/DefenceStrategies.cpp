// Robots that shut themselves in first and arm late.

#include "robots/strategies/SharedGoals.h"
#include "robots/strategies/Strategies.h"

namespace game::plan {
namespace {

// clang-format off
Goals Fortify() {
    // Three sequences that advance side by side. The gun goal has the default count of 1, so a
    // single gun at 4 meets it.
    return {{Raise(DoorTower, 6)}, {Raise(DigTower, 6)}, {Raise(GunTower, 4)}};
}

Goals DoorThenWeapons() {
    // A single sequence: no gun is built before the door and digging have reached 4, and the
    // rocket gun waits for the one or two guns.
    return {{Raise(DoorTower, 4), Raise(DigTower, 4), Build(GunTower, Between(1, 2)), Build(RocketGunTower)}};
}

struct DefenceRobotAI : PlannedRobotAI {
    RobotPlan Plan() const override {
        // The second stage is Fortify but for its count: here all guns owned on entry go to 4, not
        // just one.
        return {{Goals{{Raise(DoorTower, 4), Raise(DigTower, 4), Build(GunTower, Between(3, 5))}},
                 Goals{{Raise(DoorTower, 6)}, {Raise(DigTower, 6)}, {Raise(GunTower, 4, All)}},
                 FirstGenerator(),
                 Goals{{Raise(DoorTower, 8)}, {Raise(DigTower, 7)}, {Raise(GunTower, 7, All)}}},
                SupportSideBySide()};
    }
};

struct DefenceRobotAI_Lv1 : PlannedRobotAI {
    RobotPlan Plan() const override {
        // The generator is built a stage before the last, so that All, counted on entry to the
        // last stage, takes it in. Built and raised within one stage, it would come too late for
        // the count.
        return {{Goals{{Raise(DoorTower, 4), Raise(DigTower, 4), Build(GunTower, Between(3, 5))}},
                 Fortify(),
                 FirstGenerator(),
                 Goals{{Raise(DoorTower, 8)},
                       {Raise(DigTower, 7)},
                       {Raise(GunTower, 7, All)},
                       {Raise(GeneratorTower, 3, All)}}},
                SupportOnMap1()};
    }
};

struct DefenceRobotAI_Lv2 : PlannedRobotAI {
    RobotPlan Plan() const override {
        return {{Goals{{Raise(DoorTower, 4), Raise(DigTower, 4), Build(GunTower, Between(1, 2))}},
                 Fortify(),
                 FirstGenerator(),
                 FinishOnMap2()},
                SupportOnMap2()};
    }
};

struct DefenceRobotAI_Lv3 : PlannedRobotAI {
    RobotPlan Plan() const override {
        return {{DoorThenWeapons(),
                 Fortify(),
                 FirstGenerator(),
                 FinishOnMap3()},
                SupportOnMap3()};
    }
};

struct DefenceRobotAI_Lv4 : PlannedRobotAI {
    RobotPlan Plan() const override {
        return {{DoorThenWeapons(),
                 Fortify(),
                 FirstGenerator(),
                 FinishOnMap4()},
                SupportOnMap4()};
    }
};

struct DefenceRobotAI_Lv5 : DefenceRobotAI_Lv4 {
    // The qualified call avoids calling this override again. It takes the stages of map 4 and
    // drops that plan's support goals for the longer list of map 5.
    RobotPlan Plan() const override { return {DefenceRobotAI_Lv4::Plan().stages, SupportOnMap5()}; }
};
// clang-format on

}  // namespace

StrategyList DefenceStrategies() {
    return ListOf<DefenceRobotAI, DefenceRobotAI_Lv1, DefenceRobotAI_Lv2, DefenceRobotAI_Lv3, DefenceRobotAI_Lv4,
                  DefenceRobotAI_Lv5>();
}

}  // namespace game::plan
