/*
 * Takes one tower of each kind in the list through a whole life within a single match: built in
 * the user's room, put to work with the boss at the door, levelled up, destroyed. The event log
 * shows which kinds acted. Counts of registered listeners and callbacks, taken before the first
 * build, are compared again at the end, so a tower that leaves one behind fails the test. The
 * phases build on each other and must keep their order.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/startup/GameManager.h"
#include "data/DataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/assets/Assets.h"
#include "engine/render/world/SpriteRenderer.h"
#include "game_support/EventLog.h"
#include "towers/TowerTest.h"
#include "towers/effects/TowerLevelUpAnim.h"

namespace game {
namespace {

using enum GameEventType;
using testing::IsSupersetOf;

// Those that are built from the panel; the room comes with its digging tower and door.
constexpr TowerType Buildable[] = {TowerType::GeneratorTower,    TowerType::Mining1Tower, TowerType::Mining2Tower,
                                   TowerType::Mining3Tower,      TowerType::ATMTower,     TowerType::RepairStationTower,
                                   TowerType::RefrigeratorTower, TowerType::TrapTower,    TowerType::GunTower,
                                   TowerType::ThornTower,        TowerType::DronesTower,  TowerType::RocketGunTower};

class AllKinds : public TowerTest {
protected:
    // Keyed by name, so that a failed comparison tells which of the registries kept an entry.
    static std::map<std::string, int> Registrations() {
        return {{"listeners", EventManager::Instance().ListenerCount()},
                {"tick callbacks", TimeManager::Instance().TimeEventCount()},
                {"frame callbacks", GameManager::Instance()->UpdateEventCount()}};
    }
    // A kind with nothing to pay for level 2 has no second level, and the level-up phase skips it.
    static bool HasLevels(TowerType type) { return !DataManager::Instance().GetLevelUpPay(type, 2).empty(); }
    static bool ShowsLevelUp(const BaseTower& tower) {
        const auto effect = tower.Object().GetInChildren<TowerLevelUpAnim>();
        return effect && effect->Object().IsActive();
    }
};

TEST_F(AllKinds, EveryKindIsBuiltWorksLevelsUpAndLeavesCleanly) {
    StartTowerMatch();
    const EventLog log{GunAttack, CheckATM, FixDoor, Thorn, ElectricUpdate};
    // Taken with the match running and the log already made, so that whatever those two register
    // is in both counts.
    const auto before = Registrations();
    std::vector<Handle<BaseTower>> towers;
    for (const TowerType type : Buildable) {
        SCOPED_TRACE(ToString(type));
        towers.push_back(Build(type));
        ASSERT_TRUE(towers.back());
        EXPECT_EQ(towers.back()->level, 1);
        EXPECT_EQ(towers.back()->GetRoom(), UserRoom());
    }
    // Before the first yields rise over them.
    const std::filesystem::path shots = Assets::Path("x").parent_path().parent_path() / "shots";
    std::filesystem::create_directories(shots);
    driver->Shot(shots / "towers-all-kinds.png");

    const int coins = PlayerDataManager::Instance().Coins();
    // Low, so that the station has something to repair and the check below can tell it from the
    // start.
    DoorOf(UserRoom())->blood = 10;
    Boss().IsInvincible = true;
    PutBoss(DoorOf(UserRoom())->GetAttackPos()->Position());
    Wait(4);

    // Each has done its job: the three that shoot hit, the cash machine paid, the station repaired, the thorns grew.
    std::set<TowerType> shooters;
    std::set<GameEventType> seen;
    for (const auto& post : log.posts) {
        seen.insert(post.type);
        // Argument 3 of a GunAttack post is the kind of tower that fired.
        if (post.type == GunAttack) shooters.insert(post.args.Get<TowerType>(3));
    }
    EXPECT_THAT(shooters, IsSupersetOf({TowerType::GunTower, TowerType::DronesTower, TowerType::RocketGunTower}));
    EXPECT_THAT(seen, IsSupersetOf({CheckATM, FixDoor, Thorn, ElectricUpdate}));
    // Four seconds at 8 + 36 + 140 coins make 736. The gain must be strictly more, since there is
    // other income besides.
    EXPECT_GT(PlayerDataManager::Instance().Coins() - coins, 4 * (8 + 36 + 140));
    EXPECT_GT(DoorOf(UserRoom())->blood, 10);

    driver->Shot(shots / "towers-at-work.png");

    PutBossAway();
    for (const Handle<BaseTower>& tower : towers) {
        if (!HasLevels(tower->towerType)) continue;
        SCOPED_TRACE(ToString(tower->towerType));
        tower->LevelUp();
        EXPECT_EQ(tower->level, 2);
        Step();
        EXPECT_TRUE(ShowsLevelUp(*tower));
    }
    Wait(2);
    for (const Handle<BaseTower>& tower : towers) EXPECT_FALSE(ShowsLevelUp(*tower));

    for (const Handle<BaseTower>& tower : towers) TowerManager::Instance().DestroyTower(UserRoom(), tower);
    Step(30);
    // The two left are the digging tower and the door that came with the room.
    EXPECT_EQ(TowerManager::Instance().GetTowers(UserRoom()).size(), 2u);
    EXPECT_EQ(Registrations(), before);
    EXPECT_FALSE(DoorOf(UserRoom())->thornRender->IsEnabled());
}

}  // namespace
}  // namespace game
