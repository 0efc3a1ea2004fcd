// Robots that raise door, income and guns in step.

#include "robots/strategies/SharedGoals.h"
#include "robots/strategies/Strategies.h"

namespace game::plan {
namespace {

// clang-format off
// Door, digging and the best gun climb to level 4 together; a rocket gun joins the first rung only.
Goals Ladder(bool withRocket) {
    // One sequence, so the goals are met strictly one after the other: door, digging and a gun to
    // 2, then the rocket gun if asked for, then the first three to 3 and to 4. That makes nine
    // goals, or ten with the rocket gun.
    Sequence rungs;
    for (int level = 2; level <= 4; ++level) {
        rungs.insert(rungs.end(), {Raise(DoorTower, level), Raise(DigTower, level), RaiseBest(GunTower, level)});
        if (withRocket && level == 2) rungs.push_back(RaiseBest(RocketGunTower, level));
    }
    return {rungs};
}

struct BalanceRobotAI : PlannedRobotAI {
    // The ladder needs just one gun at 4; the last stage then takes all guns owned on its entry to
    // 7, beside the door and digging.
    RobotPlan Plan() const override {
        return {{Goals{{Build(GunTower, Between(3, 5))}},
                 Ladder(false),
                 FirstGenerator(),
                 Goals{{Raise(DoorTower, 8)}, {Raise(DigTower, 7)}, {Raise(GunTower, 7, All)}}},
                SupportSideBySide()};
    }
};

struct BalanceRobotAI_Lv1 : BalanceRobotAI {
    // The base is named so that its stages are taken; a bare Plan() would call this override again
    // without end.
    RobotPlan Plan() const override { return {BalanceRobotAI::Plan().stages, SupportOnMap1()}; }
};

struct BalanceRobotAI_Lv2 : PlannedRobotAI {
    RobotPlan Plan() const override {
        return {{Goals{{Build(GunTower, Between(1, 3))}},
                 Ladder(false),
                 FirstGenerator(),
                 FinishOnMap2()},
                SupportOnMap2()};
    }
};

struct BalanceRobotAI_Lv3 : PlannedRobotAI {
    RobotPlan Plan() const override {
        // The rocket gun follows the guns in the same sequence, so one has been built before the
        // ladder comes to raise it.
        return {{Goals{{Build(GunTower, Between(1, 3)), Build(RocketGunTower)}},
                 Ladder(true),
                 FirstGenerator(),
                 FinishOnMap3()},
                SupportOnMap3()};
    }
};

struct BalanceRobotAI_Lv4 : PlannedRobotAI {
    RobotPlan Plan() const override {
        return {{Goals{{Build(GunTower, Between(1, 3)), Build(RocketGunTower)}},
                 Ladder(true),
                 FirstGenerator(),
                 FinishOnMap4()},
                SupportOnMap4()};
    }
};

struct BalanceRobotAI_Lv5 : BalanceRobotAI_Lv4 {
    RobotPlan Plan() const override { return {BalanceRobotAI_Lv4::Plan().stages, SupportOnMap5()}; }
};
// clang-format on

}  // namespace

StrategyList BalanceStrategies() {
    // MakeStrategy finds only listed classes, by class name, so a new class has to be added here.
    return ListOf<BalanceRobotAI, BalanceRobotAI_Lv1, BalanceRobotAI_Lv2, BalanceRobotAI_Lv3, BalanceRobotAI_Lv4,
                  BalanceRobotAI_Lv5>();
}

}  // namespace game::plan
