// Robots that grow their income first and spend it on guns last.

#include "robots/strategies/SharedGoals.h"
#include "robots/strategies/Strategies.h"

namespace game::plan {
namespace {

// clang-format off
Goals Income(int mostGuns) {
    // The guns come before digging in one sequence, while the door rises beside them. Income(2)
    // asks for one or two guns.
    return {{Build(GunTower, Between(1, mostGuns)), Raise(DigTower, 5)}, {Raise(DoorTower, 5)}};
}

Goals AllGuns() {
    // All is counted after the first stage has built its guns. The highest gun below 4 is picked
    // each time, so one at 3 is finished before one at 1 is touched.
    return {{RaiseBest(GunTower, 4, All)}};
}

Goals RocketAndFullIncome() {
    // The rocket gun is built before digging goes on to 13, and a stage before the one that raises
    // all rocket guns, so it is in that count.
    return {{Build(RocketGunTower), Raise(DigTower, 13)}, {Raise(DoorTower, 15)}};
}

struct ProductRobotAI : PlannedRobotAI {
    RobotPlan Plan() const override {
        // Five stages are the most a plan can have, one for each Stage class of PlannedRobotAI; a
        // sixth would never be added.
        return {{Income(3),
                 AllGuns(),
                 FirstGenerator(),
                 Goals{{Raise(DigTower, 7)}, {Raise(DoorTower, 8)}},
                 Goals{{Raise(GunTower, 7, All)}, {Raise(GeneratorTower, 3)}}},
                SupportSideBySide()};
    }
};

// Has the plain plan unchanged, support goals included; the class exists so that its name can be
// looked up.
struct ProductRobotAI_Lv1 : ProductRobotAI {};

struct ProductRobotAI_Lv2 : PlannedRobotAI {
    RobotPlan Plan() const override {
        // The first three stages are as in the plain plan but with at most two guns; the levels
        // after them are higher, such as digging 10 instead of 7.
        return {{Income(2),
                 AllGuns(),
                 FirstGenerator(),
                 Goals{{Raise(DigTower, 10)}, {Raise(DoorTower, 12)}},
                 Goals{{Raise(GunTower, 10, All)}, {Raise(GeneratorTower, 5)}}},
                SupportOnMap2()};
    }
};

struct ProductRobotAI_Lv3 : PlannedRobotAI {
    RobotPlan Plan() const override {
        // Digging and the door reach their final levels in the fourth stage, before the last one
        // spends on guns, rocket guns and generators.
        return {{Income(2),
                 AllGuns(),
                 FirstGenerator(),
                 RocketAndFullIncome(),
                 Goals{{Raise(GunTower, 13, All)},
                       {Raise(RocketGunTower, 8, All)},
                       {Build(GeneratorTower, Between(1, 2))},
                       {Raise(GeneratorTower, 8, All)}}},
                SupportOnMap3()};
    }
};

struct ProductRobotAI_Lv4 : PlannedRobotAI {
    RobotPlan Plan() const override {
        // Differs from map 3 in the generators, two or three and up to level 10, and in the
        // support goals.
        return {{Income(2),
                 AllGuns(),
                 FirstGenerator(),
                 RocketAndFullIncome(),
                 Goals{{Raise(GunTower, 13, All)},
                       {Raise(RocketGunTower, 8, All)},
                       {Build(GeneratorTower, Between(2, 3))},
                       {Raise(GeneratorTower, 10, All)}}},
                SupportOnMap4()};
    }
};

struct ProductRobotAI_Lv5 : PlannedRobotAI {
    RobotPlan Plan() const override {
        // The stages are those of map 4 except that guns go to 15 instead of 13.
        return {{Income(2),
                 AllGuns(),
                 FirstGenerator(),
                 RocketAndFullIncome(),
                 Goals{{Raise(GunTower, 15, All)},
                       {Raise(RocketGunTower, 8, All)},
                       {Build(GeneratorTower, Between(2, 3))},
                       {Raise(GeneratorTower, 10, All)}}},
                SupportOnMap5()};
    }
};
// clang-format on

}  // namespace

StrategyList ProductStrategies() {
    return ListOf<ProductRobotAI, ProductRobotAI_Lv1, ProductRobotAI_Lv2, ProductRobotAI_Lv3, ProductRobotAI_Lv4,
                  ProductRobotAI_Lv5>();
}

}  // namespace game::plan
