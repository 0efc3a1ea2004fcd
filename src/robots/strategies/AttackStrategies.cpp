// Robots that arm first and look to their door late.

#include "robots/strategies/SharedGoals.h"
#include "robots/strategies/Strategies.h"

namespace game::plan {
namespace {

// clang-format off
Goals GunsAndRocket() {
    // The door has a list of its own, so its raise does not wait behind the guns, the rocket gun
    // and the digging tower.
    return {{Build(GunTower, Between(3, 5)), Build(RocketGunTower), Raise(DigTower, 4)},
            {Raise(DoorTower, 2)}};
}

Goals BestWeapons() {
    // Builds nothing itself, so it needs the guns and rocket gun of an earlier stage: a raise goal
    // without a tower cannot act.
    return {{RaiseBest(GunTower, 4), RaiseBest(RocketGunTower, 2)}};
}

struct AttackRobotAI : PlannedRobotAI {
    RobotPlan Plan() const override {
        // The last stage raises a generator without building one, so it depends on an earlier
        // stage for it.
        return {{Goals{{Build(GunTower, Between(5, 10)), Raise(DigTower, 4)}, {Raise(DoorTower, 2)}},
                 Goals{{RaiseBest(GunTower, 4)}},
                 FirstGenerator(),
                 Goals{{Raise(DigTower, 7)},
                       {Raise(GunTower, 7)},
                       {Raise(DoorTower, 8)},
                       {Raise(GeneratorTower, 3)}}},
                Goals{{Build(Mining1Tower)}, {Build(RepairStationTower)}, {RepairDoor}}};
    }
};

// The plan is inherited unchanged; the separate class gives the list below its own entry.
struct AttackRobotAI_Lv1 : AttackRobotAI {};

struct AttackRobotAI_Lv2 : PlannedRobotAI {
    RobotPlan Plan() const override {
        // Opens like AttackRobotAI but with Between(5, 8) guns instead of Between(5, 10), and aims
        // higher in the last stage, as with the door at 12 instead of 8.
        return {{Goals{{Build(GunTower, Between(5, 8)), Raise(DigTower, 4)}, {Raise(DoorTower, 2)}},
                 Goals{{RaiseBest(GunTower, 4)}},
                 FirstGenerator(),
                 Goals{{Raise(DigTower, 10)},
                       {Raise(GunTower, 10, All)},
                       {Raise(DoorTower, 12)},
                       {Raise(GeneratorTower, 5)}}},
                SupportOnMap2()};
    }
};

struct AttackRobotAI_Lv3 : PlannedRobotAI {
    RobotPlan Plan() const override {
        // The first two stages are shared with AttackRobotAI_Lv4, so a change to either helper
        // alters both plans.
        return {{GunsAndRocket(),
                 BestWeapons(),
                 FirstGenerator(),
                 Goals{{Raise(DigTower, 13)},
                       {Raise(GunTower, 13, All)},
                       {Raise(RocketGunTower, 7)},
                       {Raise(DoorTower, 15)},
                       {Build(GeneratorTower, Between(1, 2))},
                       {Raise(GeneratorTower, 5, All)}}},
                SupportOnMap3()};
    }
};

struct AttackRobotAI_Lv4 : PlannedRobotAI {
    RobotPlan Plan() const override {
        // Parts from AttackRobotAI_Lv3 in the last stage: guns go to 15 instead of 13, the rocket
        // gun to 8 instead of 7 and generators to 10 instead of 5.
        return {{GunsAndRocket(),
                 BestWeapons(),
                 FirstGenerator(),
                 Goals{{Raise(DigTower, 13)},
                       {Raise(GunTower, 15, All)},
                       {Raise(RocketGunTower, 8)},
                       {Build(GeneratorTower, Between(2, 3))},
                       {Raise(DoorTower, 15)},
                       {Raise(GeneratorTower, 10, All)}}},
                SupportOnMap4()};
    }
};

struct AttackRobotAI_Lv5 : AttackRobotAI_Lv4 {
    // Takes over only the stages, so changes to the base's support goals do not reach this plan.
    // The call must be qualified, or it would call this override again without end.
    RobotPlan Plan() const override { return {AttackRobotAI_Lv4::Plan().stages, SupportOnMap5()}; }
};
// clang-format on

}  // namespace

StrategyList AttackStrategies() {
    // The classes are local to this file, so a new one can be used elsewhere only once it is
    // listed here.
    return ListOf<AttackRobotAI, AttackRobotAI_Lv1, AttackRobotAI_Lv2, AttackRobotAI_Lv3, AttackRobotAI_Lv4,
                  AttackRobotAI_Lv5>();
}

}  // namespace game::plan
