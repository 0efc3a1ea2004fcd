/*
 * Watches repair stations and traps at work in a running match, reading their effect from the
 * door's blood, the FixDoor events and the trap's own parts. The fixture starts the match before
 * each test, so a test can build at once. An EventLog collects the posts, and waiting on their
 * count steps through the repairs one by one.
 */
#include <gmock/gmock.h>

#include "battle/feedback/SpineController.h"
#include "engine/render/world/SpriteRenderer.h"
#include "game_support/EventLog.h"
#include "towers/TowerTest.h"
#include "towers/support/RepairStationTower.h"
#include "towers/support/TrapTower.h"

namespace game {
namespace {

using enum GameEventType;

class Supports : public TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        StartTowerMatch();
    }
};

TEST_F(Supports, ARepairStationHealsItsDoorEverySecondAndShowsItWhileTheDoorIsDamaged) {
    const Handle<DoorTower> door = DoorOf(UserRoom());
    door->blood = 100;
    const EventLog log{FixDoor};
    const auto station = Build(TowerType::RepairStationTower).As<RepairStationTower>();
    const int full = door->GetMaxBlood();
    ASSERT_TRUE(WaitUntil([&] { return log.posts.size() == 1; }, 1.1f));
    EXPECT_EQ(log.posts[0].tick, station->times + 10);
    EXPECT_EQ(log.posts[0].args.Text(0), UserRoom()->name);
    EXPECT_EQ(log.posts[0].args.Int(1), 2);
    // The posted 2 is a percentage of the door's full blood, not of what it has left.
    EXPECT_NEAR(door->blood, 100 + 0.02f * full, 0.001f);
    EXPECT_TRUE(door->m_repaireFixObj->IsActiveSelf());

    // One point short of full, a repair of 2 percent would overshoot, so this shows that the
    // healing stops at the maximum.
    door->blood = full - 1;
    ASSERT_TRUE(WaitUntil([&] { return log.posts.size() == 2; }, 1.1f));
    EXPECT_EQ(door->blood, full);
    // A full door still gets its post, and by this third one the repair sign is gone.
    ASSERT_TRUE(WaitUntil([&] { return log.posts.size() == 3; }, 1.1f));
    EXPECT_FALSE(door->m_repaireFixObj->IsActiveSelf());
}

TEST_F(Supports, RepairStationsStopWhenTheBossDiesOrTheirOwnDoorBreaks) {
    const Handle<SceneObject> robots = FirstRobot()->GetRoom();
    const Handle<SceneObject> others = Match().m_robots.back()->GetRoom();
    Build(TowerType::RepairStationTower);
    Build(TowerType::RepairStationTower, robots);
    Build(TowerType::RepairStationTower, others);
    EventLog log{FixDoor};
    Wait(1.05f);
    EXPECT_EQ(log.posts.size(), 3u);

    BreakDoor(robots);
    // Cleared after the break, so that the next second counts only the two stations whose doors
    // still stand.
    log.posts.clear();
    Wait(1);
    EXPECT_EQ(log.posts.size(), 2u);

    Boss().ZombieDead();
    log.posts.clear();
    Wait(2);
    EXPECT_TRUE(log.posts.empty());
}

TEST_F(Supports, ATrapSpringsEachTimeItIsCalledAndReturnsToItsPicture) {
    const auto trap = Build(TowerType::TrapTower).As<TrapTower>();
    EXPECT_EQ(trap->GetStopTime(), 2);
    // The second round proves that the first left the trap ready to spring again.
    for (int spring = 0; spring < 2; ++spring) {
        trap->PlayShootAnim();
        EXPECT_FALSE(trap->trapRender->IsEnabled());
        EXPECT_TRUE(trap->spineController->Object().IsActiveSelf());
        EXPECT_EQ(trap->spineController->nowAnim, "up");
        ASSERT_TRUE(WaitUntil([&] { return trap->trapRender->IsEnabled(); }, 3));
        EXPECT_FALSE(trap->spineController->Object().IsActiveSelf());
    }
}

}  // namespace
}  // namespace game
