/*
 * Checks the two halves of a weapon: the filter by which a TriggerAgent picks what it reacts to,
 * and the flight of a Bullet from its tower to its target. The filter tests side and kind
 * together, and both must agree. The flight is stepped frame by frame, and the hit comes back
 * through the callback given to StartAttack.
 */
#include <gmock/gmock.h>

#include "battle/characters/ITriggerable.h"
#include "battle/weapons/Bullet.h"
#include "battle/weapons/TriggerAgent.h"
#include "engine/scene/Builder.h"
#include "game_support/GameTest.h"

namespace game {
namespace {

class Weapons : public GameTest {
protected:
    static Handle<ITriggerable> Unit(LogicCamp camp, const std::string& kind) {
        ITriggerable& unit = Scene::Create(kind).Add<ITriggerable>();
        unit.Camp = camp;
        // The kind doubles as the scene object's name, but the filter compares this field with the
        // agent's TriggerUnits.
        unit.TriggerUnitType = kind;
        return unit;
    }
};

// The sets that the filter looks up are made when the agent wakes, so each agent is built as a template is.
TEST_F(Weapons, AnAgentLetsThroughOnlyTheSidesAndKindsItIsSetUpFor) {
    using enum LogicCamp;
    using enum TriggerFilterMode;
    struct Case {
        const char* what;
        std::vector<LogicCamp> sides;
        TriggerFilterMode mode;
        std::vector<std::string> kinds;
        // Whether a robot, a soldier and a boss pass, for an agent of the user's side.
        std::array<bool, 3> passes;
    };
    // Side and kind are judged apart. In the fifth case the robot fails by its side and the boss
    // by its kind, which leaves the soldier. An empty kind list excludes nothing under Except and
    // admits nothing under Include.
    const Case cases[] = {
        {"no sides given: all but its own", {}, Except, {}, {true, true, true}},
        {"the zombies' side only", {Zombie}, Except, {}, {false, true, true}},
        {"its own side, when it is named", {Player, Zombie}, Except, {}, {false, true, true}},
        {"an empty list to include lets nothing through", {Zombie}, Include, {}, {false, false, false}},
        {"only the listed kind", {Zombie}, Include, {"Soldier"}, {false, true, false}},
        {"all but the listed kind", {}, Except, {"Boss"}, {true, true, false}},
    };
    const std::array units{Unit(Robot, "Robot"), Unit(Zombie, "Soldier"), Unit(Zombie, "Boss")};
    const Handle<ITriggerable> own = Unit(Player, "Miner");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Handle<TriggerAgent> agent = Scene::Build("Agent", [&](Builder root) {
                                               auto& built = root.Add<TriggerAgent>();
                                               built.camp = Player;
                                               built.TriggerCamp = test.sides;
                                               built.UnitFilterMode = test.mode;
                                               built.TriggerUnits = test.kinds;
                                           }).Get<TriggerAgent>();
        for (std::size_t i = 0; i < units.size(); ++i) {
            EXPECT_EQ(agent->CheckTriggerValid(*units[i]), test.passes[i]) << units[i]->TriggerUnitType;
        }
        // The one case with two sides is the one that names Player, so the count stands for "its
        // own side is listed"; with no sides given, the miner is turned away.
        EXPECT_EQ(agent->CheckTriggerValid(*own), test.sides.size() == 2) << "its own side";
        EXPECT_EQ(agent->GetITriggerable(units[0]->Object()), units[0]);
        // An object without an ITriggerable gives an empty handle.
        EXPECT_FALSE(agent->GetITriggerable(Scene::Create("Wall")));
    }
}

// A shot that closes a share of the way left in each frame: a sixth at 60 frames a second and speed 10.
TEST_F(Weapons, AHomingShotReportsItsHitOnceOrHidesWhenItsTargetIsGone) {
    for (const bool targetGoes : {false, true}) {
        SCOPED_TRACE(targetGoes ? "the target is destroyed" : "the target is reached");
        SceneObject& tower = Scene::Create("Tower");
        const Handle<Bullet> bullet = Scene::Create("Shot", tower).Add<Bullet>();
        SceneObject& target = Scene::Create("Target");
        target.SetPosition({0, 6});
        std::vector<std::pair<AttackObject, Handle<SceneObject>>> hits;
        bullet->StartAttack(target, AttackObject::ZombieSolider,
                            {tower, [&](AttackObject kind, Handle<SceneObject> hit) { hits.emplace_back(kind, hit); }});
        EXPECT_TRUE(bullet->isAttack);
        Step();
        // The target is 6 units up, so the first frame covers 6 / 6 = 1.
        EXPECT_NEAR(bullet->Position().y, 1, 1e-4f);

        if (targetGoes) target.Destroy();
        // Two seconds are 120 such frames, which shrink a gap of 6 units to far below a
        // thousandth.
        Wait(2);
        EXPECT_FALSE(bullet->isAttack);
        EXPECT_FALSE(bullet->Object().IsActiveSelf());
        // The shot is a child of the tower, so a local position of zero puts it back at the tower,
        // ready for the next attack.
        EXPECT_EQ(bullet->Object().LocalPosition(), Vec2(0));
        if (targetGoes) {
            EXPECT_TRUE(hits.empty());
        } else {
            ASSERT_EQ(hits.size(), 1u);
            EXPECT_EQ(hits[0].first, AttackObject::ZombieSolider);
            EXPECT_EQ(hits[0].second, &target);
        }
    }
}

}  // namespace
}  // namespace game
