/*
 * Follows the airdrop balloon from the prize draw to the collected reward: what the table's
 * chances mean, when a balloon comes and goes, which one is free, and what a full room or the end
 * of the match does to it. The match tests replace the airdrop table before the game is set up, so
 * that the prizes are certain and the wait for the next balloon is short. The draw itself is
 * tested without a match, on a table read from text.
 */
#include "MatchScreenTest.h"
#include "battle/map/MapManager.h"
#include "data/tables/TavoObjectMgr.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "screens/match/airdrop/AirDropDesPanel.h"
#include "screens/match/airdrop/AirDropReward.h"

namespace game {
namespace {

using enum AirDropRewardType;

const std::string Header = "ID,Coin,CoinProb,Electrical,ElectricalProb,Repair,RepairProb,DurTime\n";

class AirDropTest : public MatchScreenTest {
protected:
    // The first balloon brings 11 electricity; later ones 2 generators, 4 seconds apart.
    void SetUp() override {
        // The Repair columns are the ones that bring generators. A chance of 100 beside two zeros
        // leaves one possible prize per row.
        ReplaceResource("tables/Airdrop.csv", Header + "1,1,0,11,100,1,0,99\n2,1,0,1,0,2,100,4\n");
        MatchScreenTest::SetUp();
    }
    static bool BalloonFlies() { return Screen().m_balloonBtn->Object().IsActive(); }
    void TapBalloon() {
        // A failed ASSERT returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(WaitUntil([] { return playtest::TapPointOf("UIGame/Balloon").has_value(); }));
        Wait(1.5f);
        driver->Tap("UIGame/Balloon");
        driver->Until("AirDropDesPanel");
    }
    static auto Generators() { return TowerManager::Instance().GetTowers(TowerType::GeneratorTower, UserRoom()); }
};

using AirDropPrizeTest = EngineTest;

TEST_F(AirDropPrizeTest, ChancesCountInWholeTens) {
    Airdrop table;
    // Chances are cut down to whole tens. Row 1 has 65, 39 and 10, which count as 6, 3 and 1 parts
    // of 10. In row 2 the 5 and the 9 count as nothing, which leaves electricity. Row 3 has no
    // chance left at all and falls back to coins.
    table.Read(Header + "1,100,65,20,39,3,10,1\n2,100,5,20,10,3,9,1\n3,100,9,20,0,3,-20,1\n");
    const auto shares = [&](int key, bool guided) {
        constexpr int Draws = 4000;
        std::map<int, float> byAmount;
        // Draws are told apart by amount alone, so the three amounts in a row must differ.
        for (int i = 0; i < Draws; ++i) byAmount[AirDropPrize::Draw(*table.GetRow(key), guided).amount] += 1.0f / Draws;
        return byAmount;
    };
    Random::Seed(1);
    auto mixed = shares(1, false);
    EXPECT_NEAR(mixed[100], 0.6f, 0.025f);
    EXPECT_NEAR(mixed[20], 0.3f, 0.025f);
    EXPECT_NEAR(mixed[3], 0.1f, 0.025f);
    // The limit is just under 1 because 4000 added floats need not sum to exactly 1.
    EXPECT_GT(shares(2, false)[20], 0.999f);
    EXPECT_GT(shares(3, false)[100], 0.999f);
    // A guided draw ignores the row and brings 500.
    EXPECT_GT(shares(2, true)[500], 0.999f);
}

TEST_F(AirDropTest, TheFirstIsFreeAndLaterOnesNeedAVideo) {
    StartQuietMatch();
    TapBalloon();
    EXPECT_FALSE(BalloonFlies());
    EXPECT_FALSE(playtest::IsShown("AirDropDesPanel/Badge"));
    driver->Tap("AirDropDesPanel/Accept");
    driver->Until("AirDropReward");
    EXPECT_EQ(TextOf("AirDropReward/Amount"), "x 11");
    driver->Tap("AirDropReward/Collect");
    // The electricity is not in the purse at once, whereas the generators at the end of this test
    // are counted without a wait.
    Wait(2);
    EXPECT_EQ(Purse().Electric(), 11);

    TapBalloon();
    EXPECT_TRUE(playtest::IsShown("AirDropDesPanel/Badge"));
    driver->Tap("AirDropDesPanel/Accept");
    EXPECT_EQ(Time::Scale(), 0);
    // Closing the video early resumes the match without a reward, but the panel stays open, so the
    // same balloon can be accepted again.
    driver->Tap("HouseVideo/Close");
    ASSERT_TRUE(WaitUntil([] { return Time::Scale() == 1; }));
    EXPECT_FALSE(Showing<AirDropReward>());

    Wait(1);
    driver->Tap("AirDropDesPanel/Accept");
    WatchVideoToItsEnd();
    driver->Until("AirDropReward");
    EXPECT_EQ(Time::Scale(), 1);
    driver->Tap("AirDropReward/Collect");
    EXPECT_EQ(Generators().size(), 2u);
}

TEST_F(AirDropTest, ABalloonThatFliesOffUsesUpTheFreeOne) {
    StartQuietMatch();
    const double start = Time::Now();
    ASSERT_TRUE(WaitUntil([] { return !BalloonFlies(); }, 31));
    const double gone = Time::Now();
    // An untouched balloon stays for more than 27 s and is gone within 31.
    EXPECT_GT(gone - start, 27);
    ASSERT_TRUE(WaitUntil(BalloonFlies));
    // The gap is the 4 s of row 2, the balloon to come, and not the 99 of row 1.
    EXPECT_NEAR(Time::Now() - gone, 4, 0.05);
    TapBalloon();
    EXPECT_FALSE(Showing<AirDropDesPanel>()->IsFirstReward);
    EXPECT_EQ(Showing<AirDropDesPanel>()->rewardType, Dynamo);
}

TEST_F(AirDropTest, GeneratorsTakeACellEachUntilTheRoomIsFull) {
    StartQuietMatch();
    const std::size_t cells = MapManager::Instance()->GetCanBuild(UserRoom()).size();
    // With 12 free cells, 15 generators are asked for and 12 are built; the 3 that find no cell
    // are dropped.
    AirDropReward::Show(false, Dynamo, cells + 3);
    driver->Until("AirDropReward");
    driver->Tap("AirDropReward/Collect");
    EXPECT_EQ(Generators().size(), cells);
    EXPECT_TRUE(MapManager::Instance()->GetCanBuild(UserRoom()).empty());
}

TEST_F(AirDropTest, GameOverClosesThePanelsAndCallsOffTheNextBalloon) {
    StartQuietMatch();
    TapBalloon();
    // Opened directly, so that both panels are up when the match ends.
    AirDropReward::Show(true, Coin, 5);
    Match().GameOver(true);
    Wait(0.5f);
    EXPECT_FALSE(Showing<AirDropDesPanel>());
    EXPECT_FALSE(Showing<AirDropReward>());
    UIManager::Instance()->HideAll();

    StartQuietMatch();
    TapBalloon();
    // The count of balloons starts afresh with each match, so the first one is free again.
    EXPECT_TRUE(Showing<AirDropDesPanel>()->IsFirstReward);
}

}  // namespace
}  // namespace game
