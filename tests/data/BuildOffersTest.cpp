/*
 * Checks what the user's money offers in a match: the list of tower kinds that can be paid for,
 * and the markers on the cells where one can be built. Tests that need other prices or limits
 * replace the tables, restart the game and only then begin a match. Each match starts with an
 * empty purse and no digging tower, so later coins come from the test. Markers are found by
 * walking the scene, and are compared with the free cells the map reports.
 */
#include <gmock/gmock.h>

#include "battle/map/MapManager.h"
#include "data/DataManager.h"
#include "data/PlayerDataManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/system/Files.h"
#include "game_support/MatchTest.h"

namespace game {
namespace {

using enum TowerType;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// What the user's money offers in a real room: the affordable kinds and the markers on the floor.
class BuildOffers : public MatchTest {
protected:
    // The digging tower is returned to its pool before the purse is emptied, so that it cannot add
    // coins afterwards.
    void StartWithoutIncome() {
        StartQuietMatch();
        DiggingOf(UserRoom())->ReturnPool();
        purse().DecreaseCoins(purse().Coins());
    }

    static PlayerDataManager& purse() { return PlayerDataManager::Instance(); }
    static std::vector<Vec2> FreeCells() { return MapManager::Instance()->GetCanBuild(UserRoom()); }
    // Gives the places of the markers in sight or, with hiddenToo, of all that exist. A marker
    // counts as in sight by its child's renderer, since a hidden one may stay in the scene for
    // later use.
    static std::vector<Vec2> Markers(bool hiddenToo = false) {
        std::vector<Vec2> places;
        Scene::Root().Visit([&](SceneObject& object) {
            if (object.name != "TowerInstallItem") return;
            if (hiddenToo || object.GetInChildren<SpriteRenderer>()->IsActiveAndEnabled())
                places.push_back(object.Position());
        });
        return places;
    }
    static size_t Pulsing() {
        size_t count = 0;
        Scene::Root().Visit([&](SceneObject& object) {
            if (object.name == "TowerInstallItem") count += object.Get<ClipPlayer>()->IsPlaying();
        });
        return count;
    }
};

TEST_F(BuildOffers, AffordableKindsAreListedByCoinPriceAndThenByElectricity) {
    ReplaceResource("tables/Props.csv",
                    "Id,BuildingId,Name,Price,Remove,Result,Describe,ResSprite\n"
                    "1,107,,3,0,0,,\n2,202,,2,0,0,,\n3,203,,2,0,0,,\n4,204,,0,0,0,,\n5,302,,1,0,0,,\n");
    ReplaceResource(
        "tables/Gun.csv",
        "Id,BuildingId,LevelId,Name,Harm,Distance,Area,Gold,Electric,RemoveGold,RemoveElectric,Upgrade,"
        "Describe,ResSprite\n1,301,1,,1,1,0,3,0,0,0,0,,\n2,303,1,,1,1,0,1,0,0,0,0,,\n3,304,1,,1,1,0,2,50,0,0,0,,\n");
    // The game reads the tables as it starts, so the replaced ones need a restart before the
    // match.
    Restart();
    StartWithoutIncome();
    const DataManager& data = DataManager::Instance();
    EXPECT_THAT(data.GetCanPayTowerTypes(0, 0), ElementsAre(GunTower));
    EXPECT_THAT(data.GetCanPayTowerTypes(2, 0), ElementsAre(RocketGunTower));
    // ElementsAre checks the order too, not only which kinds are listed.
    EXPECT_THAT(data.GetCanPayTowerTypes(3, 3),
                ElementsAre(RocketGunTower, GunTower, ThornTower, RepairStationTower, RefrigeratorTower, ATMTower));
    Build(ThornTower);
    EXPECT_THAT(data.GetCanPayTowerTypes(0, 2), ElementsAre(RepairStationTower, RefrigeratorTower));
}

// The door and the digging tower come with the room: a table that lets a room hold two of either still offers
// neither, as the panel cannot build one and the user would tap it in vain.
TEST_F(BuildOffers, TheRoomsOwnTowersAreNeverOffered) {
    std::string limits = engine::Files::Read(Assets::Path("tables/LevelBuilding.csv"));
    // Each text runs from the line break to just before the limit, so the one character after it
    // is the number to change.
    for (const std::string row : {"\n1,1,101,8,", "\n7,1,201,9,"}) {
        const std::size_t at = limits.find(row);
        // Were the shipped row to change, the test would stop here instead of passing without
        // having raised the limit.
        ASSERT_NE(at, std::string::npos) << row;
        limits.replace(at + row.size(), 1, "2");
    }
    ReplaceResource("tables/LevelBuilding.csv", limits);
    Restart();
    StartWithoutIncome();
    // A million of each pays for anything, so a kind missing from the list is not missing for its
    // price.
    const std::vector<TowerType> offered = DataManager::Instance().GetCanPayTowerTypes(1'000'000, 1'000'000);
    EXPECT_THAT(offered, testing::Contains(GunTower));
    EXPECT_THAT(offered, testing::Not(testing::Contains(DigTower)));
    EXPECT_THAT(offered, testing::Not(testing::Contains(DoorTower)));
}

TEST_F(BuildOffers, MarkersFollowTheCoinsAndTheFreeCells) {
    StartWithoutIncome();
    EXPECT_THAT(Markers(), ElementsAre());
    purse().AddCoins(1000);
    // A second change of coins before the markers have arrived must not bring a second set: the
    // match below would fail on a cell with two.
    purse().AddCoins(1);
    Step(2);
    const auto wholeFloor = FreeCells();
    EXPECT_THAT(Markers(), UnorderedElementsAreArray(wholeFloor));

    const auto gun = Build(GunTower);
    // The amount stays the same, but the markers must now leave out the gun's cells.
    purse().AddCoins(0);
    EXPECT_THAT(Markers(), UnorderedElementsAreArray(FreeCells()));
    purse().DecreaseCoins(purse().Coins());
    EXPECT_THAT(Markers(), ElementsAre());
    // Markers out of sight must not keep their clips running.
    EXPECT_EQ(Pulsing(), 0);

    TowerManager::Instance().DestroyTower(UserRoom(), gun);
    purse().AddCoins(1000);
    // No step is made in between: the markers are back in sight at once.
    EXPECT_THAT(Markers(), UnorderedElementsAreArray(wholeFloor));
    EXPECT_EQ(Pulsing(), wholeFloor.size());
    Step(2);
    // Counted with the hidden ones, there is still one marker a cell, so the old ones were used
    // again.
    EXPECT_EQ(Markers(true).size(), wholeFloor.size());
}

TEST_F(BuildOffers, MarkersThatArriveAfterTheMatchAreDestroyedAndTheNextMatchMakesItsOwn) {
    // The same seed before both matches gives the user the same room, and so the same cells to
    // compare.
    Random::Seed(1);
    StartWithoutIncome();
    const auto cells = FreeCells();
    purse().AddCoins(1000);
    purse().AddElectric(5);
    // The match ends before any step, while the markers asked for by the coins are still on their
    // way.
    Match().GameOver(false);
    Step(2);
    EXPECT_THAT(Markers(true), ElementsAre());
    EXPECT_EQ(purse().Coins() + purse().Electric(), 0);

    // The same room again, whose cells the first match knew.
    Random::Seed(1);
    StartWithoutIncome();
    // If the rooms differed, the check on the markers below would prove nothing about cells used
    // before.
    ASSERT_EQ(FreeCells(), cells);
    purse().AddCoins(1000);
    Step(2);
    EXPECT_THAT(Markers(), UnorderedElementsAreArray(cells));
}

}  // namespace
}  // namespace game
