/*
 * Plays matches through to the result screen and back to the menu, and checks that gems,
 * experience, opened maps and the reports to the server agree. GameOver leads to UIGameOver, its
 * Receive or Video button leads on to UIMain, and a level gained can bring up UILevelUpgrade
 * there. The gems land only some time after the menu has returned, so a test notes Gems() and
 * often Reports().size() first, then waits before it compares. Restart stands for quitting: it
 * shows what was saved, and pays gems that were still on their way.
 */
#include "MenuTest.h"
#include "battle/match/Brennock.h"
#include "data/DataManager.h"
#include "data/tables/TavoObjectMgr.h"
#include "screens/matching/UIGameMatching.h"
#include "screens/menu/UIMain.h"
#include "screens/results/UIGameOver.h"

namespace game {
namespace {

using RoundTripTest = MenuTest;

// Each round wins the map on show, takes the rewards through the level-up dialog and comes back to the next map,
// on the same screen objects as the first round.
TEST_F(RoundTripTest, AWonMatchIsPaidOnceAndOpensTheNextMapAlikeInEachRound) {
    // Filled in the first round; the comparison at the loop's end then tells in the second that
    // the screens are the same objects, not new ones.
    std::optional<std::tuple<Handle<UIMain>, Handle<UIGameMatching>, Handle<UIGameOver>>> firstScreens;
    for (const int map : {1, 2}) {
        SCOPED_TRACE(map);
        driver->Until("UIMain");
        EXPECT_EQ(TextOf("UIMain/MapName").substr(0, 2), fmt::format("{}.", map));
        const int gems = Gems(), level = Level();
        const size_t reports = Reports().size();
        Play("tap UIMain/Start\nuntil UIGameMatching");
        const Handle<UIGameMatching> matching = Showing<UIGameMatching>();
        EXPECT_EQ(playtest::FindAll("UIGameMatching/Participants")[0]->Children().size(), 6u);
        BeginMatch();
        Match().GameOver(true);
        driver->Until("UIGameOver");
        const int matchGems = DataManager::Instance().GetLevelReward(map, true);
        EXPECT_EQ(TextOf("UIGameOver/Gems"), fmt::format("x {}", matchGems));
        // The next map opens with the win itself, before the rewards are taken.
        EXPECT_EQ(MapInfoManager::Instance().GetMaxUnLockMapId(), map + 1);
        const Handle<UIGameOver> result = Showing<UIGameOver>();
        driver->Tap("UIGameOver/Receive");

        driver->Until("UILevelUpgrade");
        const Handle<UIMain> menu = Showing<UIMain>();
        EXPECT_EQ(Level(), level + 1);
        EXPECT_EQ(TextOf("UILevelUpgrade/Level"), std::to_string(level + 1));
        const int reward = Amount(TextOf("UILevelUpgrade/Reward"));
        EXPECT_GT(reward, 0);
        // Nothing is paid while the dialog is up; closing it releases the match's gems and the
        // level's together.
        EXPECT_EQ(Gems(), gems);
        driver->Tap("UILevelUpgrade/Close");
        ASSERT_TRUE(WaitUntil([&] { return Gems() == gems + matchGems + reward; }));
        Wait(2);
        // The wait ended at the exact sum, so two more seconds are given for a second payment to
        // show itself.
        EXPECT_EQ(Gems(), gems + matchGems + reward);
        // The two are sent together and may arrive in either order.
        EXPECT_THAT(ReportsSince(reports, 2),
                    testing::UnorderedElementsAre(Report{"play", std::to_string(map), matchGems},
                                                  Report{"playerlvup", std::to_string(level + 1), reward}));
        EXPECT_EQ(TextOf("UIMain/GemCount"), std::to_string(Gems()));

        EXPECT_EQ(MapInfoManager::Instance().GetPassedMapCount(), map);
        EXPECT_EQ(TextOf("UIMain/MapName").substr(0, 2), fmt::format("{}.", map + 1));
        EXPECT_TRUE(IsShown("UIMain/Start"));
        if (!firstScreens) firstScreens.emplace(menu, matching, result);
        EXPECT_EQ(*firstScreens, std::tuple(menu, matching, result));
    }
    Restart();
    // Read back after the restart: maps 1 and 2 are passed and map 3 is on show.
    EXPECT_EQ(MapInfoManager::Instance().GetPassedMapCount(), 2);
    driver->Until("UIMain");
    EXPECT_EQ(TextOf("UIMain/MapName").substr(0, 2), "3.");
}

TEST_F(RoundTripTest, ResultRewardsAreClaimedOnceHoweverOftenTheButtonsAreHit) {
    const int gems = Gems(), level = Level(), exp = PlayerInfoManager::Instance().Player().playerGainedExp;
    const int lossExp = TavoObjectMgr::GetObject<LevelValue>()->GetRow(1)->FailExp;
    const int lossGems = DataManager::Instance().GetLevelReward(1, false);
    StartQuietMatch();
    Match().GameOver(false);
    driver->Until("UIGameOver");
    EXPECT_TRUE(IsShown("UIGameOver/Description"));
    // The methods are called on the object itself, with no frame run between them, so that all
    // three fall into one.
    UIGameOver& result = *Showing<UIGameOver>();
    // Taps that reach the screen in the same frame, and a video started after the rewards were taken.
    result.GotoMainPage();
    result.GotoMainPage();
    result.ShowVideoAd();
    driver->Until("UIMain");
    Wait(4);
    EXPECT_FALSE(playtest::FindAll("HouseVideo").size());
    EXPECT_EQ(Gems(), gems + lossGems);
    // With the level unchanged, the loss's experience can simply be added to the old figure; a
    // level gained could have used some of it up.
    EXPECT_EQ(Level(), level);
    EXPECT_EQ(PlayerInfoManager::Instance().Player().playerGainedExp, exp + lossExp);
    EXPECT_THAT(ReportsSince(0, 1), ElementsAre(Report{"play", "1", lossGems}));
}

TEST_F(RoundTripTest, AWatchedVideoTriplesTheRewardsAndAClosedOneLeavesThem) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched);
        const int gems = Gems();
        const size_t reports = Reports().size();
        StartQuietMatch();
        Match().GameOver(false);
        driver->Until("UIGameOver");
        // Read before the video, so it is the untripled amount. If it is 10, watching pays 30 and
        // closing early pays 10.
        const int lossGems = Amount(TextOf("UIGameOver/Gems"));
        driver->Tap("UIGameOver/Video");
        driver->Until("HouseVideo");
        watched ? driver->UntilGone("HouseVideo") : driver->Tap("HouseVideo/Close");
        Play("until UIMain\nwait 0.5");
        // Three times the experience may be worth a level.
        int reward = 0;
        if (Showing<UILevelUpgrade>()) {
            reward = Amount(TextOf("UILevelUpgrade/Reward"));
            driver->Tap("UILevelUpgrade/Close");
        }
        const int paid = lossGems * (watched ? 3 : 1);
        // Contains, because a level gained adds a playerlvup report beside this one.
        EXPECT_THAT(ReportsSince(reports, reward ? 2 : 1), testing::Contains(Report{"play", "1", paid}));
        EXPECT_EQ(Gems(), gems + paid + reward);
    }
}

// Quitting before the gems have landed still pays them, for the map that was played.
TEST_F(RoundTripTest, GemsOnTheirWayArePaidOnQuitForTheMapPlayed) {
    const int gems = Gems();
    EnterMatch();
    Match().GameOver(true);
    Play("until UIGameOver\ntap UIGameOver/Receive\nuntil UILevelUpgrade");
    // The level has already risen by now, so this is the new one and goes into the report without
    // adding 1.
    const int level = Level();
    const int reward = Amount(TextOf("UILevelUpgrade/Reward"));
    // The dialog is still open, so neither sum has been paid when the game quits.
    Restart();
    const int winGems = DataManager::Instance().GetLevelReward(1, true);
    EXPECT_EQ(Gems(), gems + winGems + reward);
    EXPECT_TRUE(ReportMade({"play", "1", winGems}));
    EXPECT_TRUE(ReportMade({"playerlvup", std::to_string(level), reward}));

    // Map 2 is on show when the menu comes back from a loss on map 1, and its match begins before the gems land.
    Play("until UIMain\ntap UIMain/LeftArrow\ntap UIMain/Start\nuntil UIGameMatching");
    BeginMatch();
    Match().GameOver(false);
    Play("until UIGameOver\ntap UIGameOver/Receive\nuntil UIMain\ntap UIMain/Start\nuntil UIGameMatching");
    const int before = Gems();
    Play("tap UIGameMatching/Start");
    // Both conditions must hold for the rest to mean anything: the new match has already put 2
    // into curMapID while the gems from map 1 are still owed. A payment that read curMapID on
    // quitting would be reported for map 2.
    ASSERT_EQ(Match().curMapID, 2);
    ASSERT_EQ(Gems(), before);
    Restart();
    const int lossGems = DataManager::Instance().GetLevelReward(1, false);
    EXPECT_EQ(Gems(), before + lossGems);
    EXPECT_TRUE(ReportMade({"play", "1", lossGems}));
    EXPECT_FALSE(ReportMade({"play", "2", lossGems}));
}

TEST_F(RoundTripTest, WithTheServerDownMatchAndLevelGemsAreStillGranted) {
    ReportTo(LoopbackServer::deadUrl);
    TakeErrors();
    const int gems = Gems();
    EnterMatch();
    const int reward = EndMatchAndCollect(true);
    EXPECT_GT(reward, 0);
    const int expected = DataManager::Instance().GetLevelReward(1, true) + reward;
    EXPECT_EQ(Gems(), gems + expected);
    // A second start must neither lose the gems nor pay them again.
    Restart();
    EXPECT_EQ(Gems(), gems + expected);
    TakeErrors();
}

// What the menu makes of a result: gems that fly in, or the level-up dialog that pays both.
TEST_F(RoundTripTest, TheMenuTurnsAResultIntoGems) {
    // The dialog needs a reward: with newLevel 2 and reward 0 the gems just fly in. In the third
    // row 30 and 50 make 80, paid after Close. A dialog without match gems still reports a play of
    // 0, and the last row reports nothing at all.
    const struct {
        int levelGem, newLevel, reward;
        bool dialog;
        std::vector<Report> reports;
    } results[] = {
        {30, 0, 0, false, {{"play", "3", 30}}},
        {30, 2, 0, false, {{"play", "3", 30}}},
        {30, 2, 50, true, {{"play", "3", 30}, {"playerlvup", "2", 50}}},
        {0, 4, 50, true, {{"play", "3", 0}, {"playerlvup", "4", 50}}},
        {0, 0, 0, false, {}},
    };
    driver->Until("UIMain");
    // The play reports take their map from here, hence the "3" in the table.
    Match().curMapID = 3;
    for (const auto& [levelGem, newLevel, reward, dialog, reports] : results) {
        SCOPED_TRACE(fmt::format("{} {} {}", levelGem, newLevel, reward));
        const int gems = Gems();
        const size_t sent = Reports().size();
        UIMain::Show(levelGem, newLevel, reward, true);
        Wait(0.2f);
        EXPECT_EQ(static_cast<bool>(Showing<UILevelUpgrade>()), dialog);
        EXPECT_EQ(Gems(), gems);
        if (dialog) {
            EXPECT_EQ(TextOf("UILevelUpgrade/Reward"), fmt::format("x{}", reward));
            driver->Tap("UILevelUpgrade/Close");
        }
        // Time for the gems to land, and for a stray report to arrive: with an empty list
        // ReportsSince waits for none.
        Wait(4);
        EXPECT_EQ(Gems(), gems + levelGem + (dialog ? reward : 0));
        EXPECT_THAT(ReportsSince(sent, reports.size()), testing::UnorderedElementsAreArray(reports));
    }
}

TEST_F(RoundTripTest, AWinOnTheLastMapPassesItAndOpensNoOther) {
    Play("prepare 5");
    StartQuietMatch(5);
    Match().GameOver(true);
    driver->Until("UIGameOver");
    EXPECT_FALSE(IsShown("UIGameOver/Description"));
    EXPECT_EQ(MapInfoManager::Instance().GetPassedMapCount(), 5);
    // A win on map 1 opens map 2, but here no map 6 follows, so the highest open map and the list
    // both stay at 5.
    EXPECT_EQ(MapInfoManager::Instance().GetMaxUnLockMapId(), 5);
    EXPECT_EQ(MapInfoManager::Instance().GetMapInfoList().size(), 5u);
    Collect();
    EXPECT_EQ(TextOf("UIMain/MapName").substr(0, 2), "5.");
}

}  // namespace
}  // namespace game
