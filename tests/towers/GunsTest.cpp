/*
 * Checks how the gun, rocket and drone towers aim, choose a target, hit, earn and stop. Each test
 * starts in a running match, puts the boss or held soldiers on known cells in line with a tower,
 * and reads what is posted: GunAttack carries the harm, the kind of target, the name of the one
 * hit and the kind of tower, and CheckATM the room and the amount to pay. A log holds only what
 * comes after it is made, so the place where a test makes its log decides which shots count.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/feedback/SpineController.h"
#include "battle/map/MapManager.h"
#include "battle/waves/CorpseTideManager.h"
#include "battle/weapons/Bullet.h"
#include "data/PlayerDataManager.h"
#include "game_support/EventLog.h"
#include "towers/TowerTest.h"
#include "towers/attack/DronesTower.h"
#include "towers/attack/GunTower.h"
#include "towers/attack/RocketGunTower.h"
#include "towers/attack/TowerTargetHelper.h"

namespace game {
namespace {

using enum GameEventType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Far above the harm of the shots in these tests, such as 13 for a gun of level 6, so that
// soldiers outlast them.
constexpr float Plenty = 100000;

class Guns : public TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        StartTowerMatch();
        Boss().IsInvincible = true;
    }

    // The ticks at which the posts of that type came.
    static std::vector<int> Ticks(const EventLog& log, GameEventType type) {
        // One entry for each post, so a tick repeats when several posts share it, and the size
        // serves as a count of posts.
        std::vector<int> ticks;
        for (const auto& post : log.posts) {
            if (post.type == type) ticks.push_back(post.tick);
        }
        return ticks;
    }
    // Keeps the order of the hits and the repeats, since a shot may name the same target more than
    // once.
    static std::vector<std::string> NamesHit(const EventLog& log) {
        std::vector<std::string> names;
        for (const auto& post : log.posts) {
            if (post.type == GunAttack) names.push_back(post.args.Text(2));
        }
        return names;
    }
    // A new gun has level 1, so asking for level 1 upgrades nothing; a higher level is reached one
    // LevelUp at a time.
    Handle<GunTower> GunAt(Vec2 cell, int level) {
        const auto gun = Build(TowerType::GunTower, UserRoom(), cell).As<GunTower>();
        while (gun->level < level) gun->LevelUp();
        return gun;
    }
    // Undoes what earlier shots did, as hits push soldiers away and cost them blood. The two lists
    // go by index, so there must be a place for each soldier.
    static void Refill(const std::vector<Handle<ZombieSoldierController>>& soldiers, const std::vector<Vec2>& places) {
        for (std::size_t i = 0; i < soldiers.size(); ++i) {
            soldiers[i]->EnableMove(false);
            soldiers[i]->Object().SetPosition(places[i]);
            soldiers[i]->blood = Plenty;
        }
    }
    // Degrees from straight up, counter-clockwise.
    static float AimOf(Vec2 direction) { return DeltaAngle(90, AngleOf(direction)); }
};

TEST_F(Guns, AGunTurnsFiresEveryNinthTickAndEachHitLandsTwiceAndPaysOnce) {
    Build(TowerType::ATMTower);
    const std::vector<Vec2> line = CellsInLine(2);
    const Handle<GunTower> gun = GunAt(line[0], 6);
    const int coinsBefore = PlayerDataManager::Instance().Coins();
    const EventLog log{GunAttack, CheckATM, CoinUpdate};
    PutBoss(line[2]);
    // The wait may end in the middle of a volley whose first hit has paid while others are still
    // to land. The count of hits further down therefore leaves one volley out: 4 volleys ask for
    // at least 4 * 3 = 12 posts.
    ASSERT_TRUE(WaitUntil([&] { return Ticks(log, CheckATM).size() >= 4; }, 6));

    // Every volley's first hit pays, nine ticks after the one before.
    const std::vector<int> volleys = Ticks(log, CheckATM);
    // Only a lower bound, because the boss comes after the gun was set up and the gun has to turn
    // first. From then on the gaps are exact.
    EXPECT_GE(volleys[0], gun->times + 9);
    for (std::size_t i = 1; i < volleys.size(); ++i) EXPECT_EQ(volleys[i] - volleys[i - 1], 9);
    for (const auto& post : log.posts) {
        if (post.type == CheckATM) {
            EXPECT_EQ(post.args.Int(1), 6);
        }
        if (post.type != GunAttack) continue;
        EXPECT_EQ(post.args.Int(0), 13);
        EXPECT_EQ(post.args.Get<AttackObject>(1), AttackObject::ZombieBoss);
        EXPECT_EQ(post.args.Get<TowerType>(3), TowerType::GunTower);
    }
    // Two barrels, two posts a hit.
    EXPECT_GE(Ticks(log, GunAttack).size(), 4 * (volleys.size() - 1));
    // The cash machine pays the gun's level for each volley; the seam pays 2 a second besides.
    int paid = 0;
    int total = coinsBefore;
    for (const auto& post : log.posts) {
        if (post.type != CoinUpdate) continue;
        // CoinUpdate carries the new total, so each payment is the difference from the total
        // before. A step of 6 is the cash machine's, at the gun's level of 6, and a step of 2 is
        // the seam's.
        if (post.args.Int(0) - total == 6) ++paid;
        total = post.args.Int(0);
    }
    EXPECT_EQ(paid, std::ssize(volleys));
    // DeltaAngle compares around the full circle, so two headings on either side of the wrap still
    // count as close.
    EXPECT_NEAR(DeltaAngle(gun->spineController->Object().LocalRotation(), AimOf(line[2] - line[0])), 0, 1);

    // With nothing in range it turns back toward its door.
    PutBossAway();
    Wait(0.5f);
    EXPECT_NEAR(DeltaAngle(gun->spineController->Object().LocalRotation(), AimOf(gun->defaultDirection)), 0, 1);
}

TEST_F(Guns, FromLevelFiveShotsPassThroughAndSoldiersAreKnockedBack) {
    const std::vector<Vec2> line = CellsInLine(2);
    Match().TestCreateCorpseTide();
    // Both soldiers stand in the line of fire, the first in front of the second, so only a shot
    // that goes through the first can hit the other.
    const std::vector<Vec2> places{line[1], line[2]};
    const auto soldiers = HoldSoldiers(places);
    ASSERT_EQ(soldiers.size(), 2u);
    const Handle<GunTower> gun = GunAt(line[0], 4);

    for (const int level : {4, 5}) {
        SCOPED_TRACE(level);
        while (gun->level < level) gun->LevelUp();
        Refill(soldiers, places);
        // A new log for each level, so that hits of the level before are not counted.
        const EventLog log{GunAttack, CheckATM};
        ASSERT_TRUE(WaitUntil([&] { return !log.posts.empty(); }, 2));
        // Read once the first hit is posted, so the growth checked below is the push that follows
        // the hit.
        const float nearBefore = Distance(soldiers[0]->Position(), gun->Position());
        // Long enough for a shot to go on to the second soldier, yet much shorter than the nine
        // ticks, 0.9 seconds, between volleys.
        Wait(0.15f);
        const std::vector<std::string> names = NamesHit(log);
        // A hit posts more than once, and the set leaves each name a single time.
        const std::set<std::string> hit(names.begin(), names.end());
        if (level == 4) {
            EXPECT_THAT(hit, ElementsAre(soldiers[0]->m_name));
        } else {
            EXPECT_THAT(hit, UnorderedElementsAre(soldiers[0]->m_name, soldiers[1]->m_name));
        }
        EXPECT_GT(Distance(soldiers[0]->Position(), gun->Position()), nearBefore + 0.15f);
        Wait(1);
    }
}

TEST_F(Guns, OnlyAGunPrefersTheBossAndOnlyWhenItAttacksTheGunsOwnRoom) {
    const std::vector<Vec2> line = CellsInLine(2);
    const Vec2 along = Normalized(line[1] - line[0]);
    // A soldier off the line of fire at the boss.
    Vec2 aside{0, 0};
    for (const Vec2 cell : MapManager::Instance()->GetCanBuild(UserRoom())) {
        const Vec2 offset = cell - line[0];
        // Takes a cell near the gun but not its own. A cosine below 0.5 either way puts the cell
        // more than 60 degrees off the line to the boss, so a shot at one is not aimed at the
        // other.
        if (glm::length(offset) > 0.5f && glm::length(offset) < 2.5f &&
            std::abs(glm::dot(Normalized(offset), along)) < 0.5f) {
            aside = cell;
        }
    }
    // Zero stands for no cell found, and the cases below would mean nothing without one.
    ASSERT_NE(aside, Vec2(0, 0));
    Match().TestCreateCorpseTide();
    const auto soldiers = HoldSoldiers({aside});

    struct Case {
        TowerType shooter;
        bool bossAtThisRoom;
        AttackObject target;
    };
    const Case cases[] = {{TowerType::GunTower, false, AttackObject::ZombieSolider},
                          {TowerType::GunTower, true, AttackObject::ZombieBoss},
                          {TowerType::RocketGunTower, true, AttackObject::ZombieSolider},
                          {TowerType::DronesTower, true, AttackObject::ZombieSolider}};
    for (const auto& [shooter, bossAtThisRoom, target] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", ToString(shooter), bossAtThisRoom));
        // This decides which room the boss attacks. PutBoss then sets it on the same cell in every
        // case, so the attacked room is what differs between the first two cases and not the
        // distance.
        Boss().MoveToDoor(DoorOf(bossAtThisRoom ? UserRoom() : FirstRobot()->GetRoom()));
        PutBoss(line[2]);
        Refill(soldiers, {aside});
        const Handle<BaseTower> tower = Build(shooter, UserRoom(), line[0]);
        const EventLog log{GunAttack};
        ASSERT_TRUE(WaitUntil([&] { return !log.posts.empty(); }, 4));
        EXPECT_EQ(log.posts[0].args.Get<AttackObject>(1), target);
        TowerManager::Instance().DestroyTower(UserRoom(), tower);
        // Shots can outlive their tower, so they get time to land before the next case makes its
        // log.
        Wait(1);
    }
}

TEST_F(Guns, AShotWhoseGunIsGoneStillHitsButEarnsNothing) {
    Build(TowerType::ATMTower);
    const std::vector<Vec2> line = CellsInLine(2);
    const Handle<GunTower> gun = GunAt(line[0], 1);
    PutBoss(line[2]);
    // Used as the sign that a shot is on its way, so that the gun goes between firing and hitting.
    ASSERT_TRUE(WaitUntil([&] { return gun->checkATM; }, 2));
    const EventLog log{GunAttack, CheckATM};
    TowerManager::Instance().DestroyTower(UserRoom(), gun);
    ASSERT_TRUE(WaitUntil([&] { return !log.posts.empty(); }, 1));
    // Goes on listening after the first hit, so that a late payment would be in the log too.
    Wait(1);

    // The two posts of a single hit, and no CheckATM although a cash machine stands in the room.
    EXPECT_THAT(log.Types(), ElementsAre(GunAttack, GunAttack));
    EXPECT_EQ(log.posts[0].args.Int(0), 2);
}

TEST_F(Guns, GunsOfOneRoomSpreadTheirFireOverTheNearestSoldiers) {
    const std::vector<Vec2> line = CellsInLine(2);
    Match().TestCreateCorpseTide();
    const auto soldiers = HoldSoldiers({line[1], line[2]});
    auto& helper = TowerTargetHelper::Instance();
    // The helper remembers whom it has handed out, so the same question asked twice within a step
    // gives the nearest soldier first and the next one after it.
    EXPECT_EQ(helper.GetNearestTarget(UserRoom(), line[0], false), soldiers[0]);
    EXPECT_EQ(helper.GetNearestTarget(UserRoom(), line[0], false), soldiers[1]);
    // Then one of the others, wherever it is: the range is the gun's to judge.
    const auto third = helper.GetNearestTarget(UserRoom(), line[0], false);
    EXPECT_NE(third, soldiers[0]);
    EXPECT_NE(third, soldiers[1]);
    // Asked from the far end, the far soldier is the nearer one.
    EXPECT_EQ(helper.GetNearestTarget(UserRoom(), line[2], true), soldiers[1]);
    // The memory of targets handed out lasts no longer than the step, and the nearest soldier is
    // on offer again.
    Step();
    EXPECT_EQ(helper.GetNearestTarget(UserRoom(), line[0], false), soldiers[0]);
    soldiers[0]->m_isDeath = true;
    EXPECT_EQ(helper.GetNearestTarget(UserRoom(), line[0], false), soldiers[1]);
}

TEST_F(Guns, ARocketHomesOnTheNearestSoldierAndSplashesItsNeighbours) {
    Build(TowerType::ATMTower);
    const std::vector<Vec2> line = CellsInLine(4);
    Match().TestCreateCorpseTide();
    // The one hit, one within the splash of a cell, and one two cells away.
    const std::vector<Vec2> places{line[2], line[3], line[4]};
    const auto soldiers = HoldSoldiers(places);
    Refill(soldiers, places);
    const auto rocket = Build(TowerType::RocketGunTower, UserRoom(), line[0]).As<RocketGunTower>();
    // The places above depend on this range: the neighbour is one cell from the one hit, the last
    // soldier two.
    ASSERT_FLOAT_EQ(rocket->explosiveRange, 1);
    const EventLog log{GunAttack, CheckATM};
    ASSERT_TRUE(WaitUntil([&] { return !log.posts.empty(); }, 2));
    // The wait ends at the first post; one more step makes sure that the rest of the same hit is
    // in the log.
    Step();

    EXPECT_THAT(log.Types(), ElementsAre(GunAttack, CheckATM, GunAttack, GunAttack));
    // The target is named twice, for the hit itself and for the splash, which takes it in along
    // with its neighbour.
    EXPECT_THAT(NamesHit(log), ElementsAre(soldiers[0]->m_name, soldiers[0]->m_name, soldiers[1]->m_name));
    EXPECT_EQ(log.posts[0].args.Int(0), 6);
    EXPECT_EQ(log.posts[1].args.Int(1), 1);

    // A rocket follows its target when it steps aside.
    const auto inFlight = [&] {
        return std::ranges::any_of(rocket->attackItems, [](const auto& shot) { return shot->Object().IsActiveSelf(); });
    };
    ASSERT_TRUE(WaitUntil(inFlight, 2));
    // A step of 1.5 cells to the side is beyond the splash range of 1, so a rocket that went on to
    // the old place would not reach the soldier there.
    const Vec2 aside = Rotated(Normalized(line[1] - line[0]), 90) * 1.5f;
    soldiers[0]->Object().SetPosition(line[2] + aside);
    // Made while the rocket is in flight and the soldier has already moved, so the first post is
    // that of the rocket that had to follow.
    EventLog followed{GunAttack};
    ASSERT_TRUE(WaitUntil([&] { return !followed.posts.empty(); }, 2));
    EXPECT_EQ(followed.posts[0].args.Text(2), soldiers[0]->m_name);
    EXPECT_FALSE(inFlight());
}

TEST_F(Guns, ADroneFliesOutShootsFromThereAndComesHome) {
    const std::vector<Vec2> line = CellsInLine(1);
    const auto drones = Build(TowerType::DronesTower, UserRoom(), line[0]).As<DronesTower>();
    const Vec2 pad = drones->Position();
    const Vec2 outwards = Normalized(line[1] - line[0]);
    const EventLog log{GunAttack, CheckATM};
    // Out of its range of 5, but within the 2 that it flies out.
    PutBoss(pad + outwards * 6.0f);
    // Half a second catches the drone between its pad and its place of attack, where it must not
    // fire yet.
    Wait(0.5f);
    EXPECT_FALSE(drones->ReachAttackPos);
    EXPECT_GT(Distance(drones->DronePart->Position(), pad), 0.2f);
    EXPECT_THAT(log.posts, IsEmpty());
    Wait(1);
    EXPECT_TRUE(drones->ReachAttackPos);
    // The drone stops 2 cells out, which leaves 4 of the 6 cells to the boss and so brings it
    // within the range of 5.
    EXPECT_LT(Distance(drones->DronePart->Position(), pad + outwards * 2.0f), 0.01f);

    // Each shot gives one hit and one payment, so four posts are two shots, ten ticks or one
    // second apart.
    ASSERT_TRUE(WaitUntil([&] { return log.posts.size() >= 4; }, 3));
    EXPECT_THAT(log.Types(), ElementsAre(GunAttack, CheckATM, GunAttack, CheckATM));
    EXPECT_EQ(log.posts[0].args.Int(0), 70);
    EXPECT_EQ(log.posts[0].args.Get<TowerType>(3), TowerType::DronesTower);
    EXPECT_EQ(log.posts[2].tick - log.posts[0].tick, 10);

    PutBossAway();
    Step(7);
    // Counted a few steps after the boss has gone, so a shot that was under way then may still
    // post; after that the number must stand still.
    const std::size_t before = log.posts.size();
    Wait(1.2f);
    EXPECT_FALSE(drones->ReachAttackPos);
    EXPECT_LT(Distance(drones->DronePart->Position(), pad), 0.01f);
    EXPECT_EQ(log.posts.size(), before);
}

TEST_F(Guns, ATowerDestroyedWithAShotTurnOrLoadUnderWayLeavesNothingThatFires) {
    Build(TowerType::ATMTower);
    const std::vector<Vec2> line = CellsInLine(2);
    // Off to the side, so that the turrets have to turn.
    PutBoss(line[2]);
    // Builds a tower, destroys it at the moment `underWay` holds, and listens for 2 seconds. The
    // log is made just before the tower goes, so it takes in whatever the removal sets off. A
    // failed ASSERT_TRUE leaves this lambda only, and the remaining cases still run.
    const auto destroyWhen = [&](TowerType type, const std::function<bool(BaseTower&)>& underWay) {
        SCOPED_TRACE(ToString(type));
        const Handle<BaseTower> tower = Build(type, UserRoom(), line[0]);
        ASSERT_TRUE(WaitUntil([&] { return underWay(*tower); }, 3));
        EventLog log{GunAttack, CheckATM};
        TowerManager::Instance().DestroyTower(UserRoom(), tower);
        Wait(2);
        for (const auto& post : log.posts) {
            // Only a gun's projectiles, which are the pool's, may still land; they earn nothing.
            EXPECT_EQ(post.type, GunAttack);
            if (post.type == GunAttack) {
                EXPECT_EQ(post.args.Get<TowerType>(3), TowerType::GunTower);
            }
        }
    };
    // True while the turret points neither near 0 nor near 180 degrees. Through DeltaAngle, -180
    // counts as 180.
    const auto turning = [](BaseTower& tower) {
        return std::abs(tower.spineController->Object().LocalRotation()) > 1 &&
               std::abs(DeltaAngle(tower.spineController->Object().LocalRotation(), 180)) > 1;
    };
    destroyWhen(TowerType::GunTower, turning);
    destroyWhen(TowerType::GunTower, [](BaseTower& tower) { return static_cast<GunTower&>(tower).checkATM; });
    destroyWhen(TowerType::RocketGunTower, turning);
    destroyWhen(TowerType::RocketGunTower, [](BaseTower& tower) {
        return std::ranges::any_of(tower.attackItems,
                                   [](const auto& rocket) { return rocket->Object().IsActiveSelf(); });
    });
    // Catches the drone on its way out, off its pad but not yet at its place.
    destroyWhen(TowerType::DronesTower, [](BaseTower& tower) {
        const auto& drones = static_cast<DronesTower&>(tower);
        return !drones.ReachAttackPos && Distance(drones.DronePart->Position(), drones.Position()) > 0.3f;
    });
    // Its bullets, numbers and next picture still loading, and its bounce running.
    for (const TowerType type : {TowerType::RocketGunTower, TowerType::GeneratorTower}) {
        const Handle<BaseTower> tower = Build(type, UserRoom(), line[0]);
        // Nothing waits between the level-up and the removal, so whatever LevelUp has started is
        // still pending when the tower goes.
        tower->LevelUp();
        TowerManager::Instance().DestroyTower(UserRoom(), tower);
        // The second round does the same with Init: the callback sets the object up and destroys
        // it in one go. `waiting` and the locals that the callback refers to stay in scope through
        // the wait below.
        const Tracked waiting;
        TowerManager::Instance().Create(type, UserRoom(), {waiting, [&](Handle<SceneObject> object) {
                                                               object->SetParent(UserRoom());
                                                               object->SetPosition(line[0]);
                                                               object->Get<BaseTower>()->Init();
                                                               object->Destroy();
                                                           }});
        Wait(1);
        // The cell must count as free again, with no entry left of either tower.
        EXPECT_EQ(TowerManager::Instance().CheckPosTower(UserRoom(), line[0]), nullptr);
    }
}

}  // namespace
}  // namespace game
