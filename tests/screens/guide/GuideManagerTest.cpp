#include "screens/guide/NoviceGuideTest.h"

namespace game {
namespace {

using GuideManagerTest = NoviceGuideTest;

// A guide that was shown counts as finished only once a match with it is won, and only that reaches the profile: a
// lost match keeps it on show for the rest of the run, and the next start of the game brings it back.
TEST_F(GuideManagerTest, TheGuideComesBackUntilAMatchWithItIsWon) {
    driver->UntilGone("UISplash");
    EXPECT_EQ(SavedState(), GuideStateDefine::Unbegin);
    EXPECT_FALSE(Guided());
    const BaseGuide& guide = *GuideManager::Instance().GetGuide(GuideDefine::Guide1);
    EXPECT_EQ(guide.guidePriority(), 1);
    EXPECT_EQ(guide.guideName(), "新手游戏内引导");

    LoadMatch(1, 2);
    UntilTask(1);
    EXPECT_TRUE(Guided());
    // A second fitting in the same run changes nothing.
    GuideManager::Instance().FitGuide(GuideDefine::Guide1);
    Wait(1);
    EXPECT_EQ(Guide().currentStep, 1);
    EnterRoom();
    WaitForStart();
    EndMatch();

    // Lost: on show still, but the next match of this run has no guide.
    EXPECT_TRUE(Guided());
    LoadMatch(1, 2);
    Wait(1);
    EXPECT_FALSE(Card());
    EXPECT_EQ(Guide().GetCurrentStep(), NoviceGuideStep::StartDigging);

    Restart();
    EXPECT_EQ(SavedState(), GuideStateDefine::Unbegin);
    LoadMatch(1, 2);
    UntilTask(1);
    EnterRoom();
    WaitForStart();
    Match().GameOver(true);
    EXPECT_EQ(SavedState(), GuideStateDefine::Finished);
    EXPECT_FALSE(Guided());
    Wait(1);
    UIManager::Instance()->HideAll();

    Restart();
    EXPECT_EQ(SavedState(), GuideStateDefine::Finished);
    LoadMatch(1, 2);
    Wait(1);
    EXPECT_FALSE(Card());
    EXPECT_FALSE(Guided());
}

}  // namespace
}  // namespace game
