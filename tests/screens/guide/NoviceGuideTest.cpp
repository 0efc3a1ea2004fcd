#include "screens/guide/NoviceGuideTest.h"

#include "engine/assets/Localization.h"
#include "engine/ui/widgets/Button.h"
#include "screens/guide/novice/NoviceGuideSteps.h"
#include "screens/match/airdrop/AirDropDesPanel.h"
#include "screens/match/airdrop/AirDropReward.h"

namespace game {
namespace {

constexpr const char* CellMarker = "MapItemSelectItem";

// The steps that are done, by number, in the order they are done; the user's room is taken first.
struct DoneInOrder {
    std::string name;
    std::vector<int> done;
    std::vector<int> currentAfter;  // the current step after each
    friend void PrintTo(const DoneInOrder& order, std::ostream* out) { *out << order.name; }
};

class GuideOrderTest : public NoviceGuideTest, public testing::WithParamInterface<DoneInOrder> {
protected:
    // The seam, the door and the gun's cell have a hand on the map while their step is current.
    static bool PointsAtTheCurrentStep() {
        const int current = Guide().currentStep;
        const bool hand = current >= 3 && current <= 5;
        return Hands(MapHand) == (hand ? 1 : 0) && Hands(CellMarker) == (current == 5 ? 1 : 0);
    }
};

TEST_P(GuideOrderTest, StepsDoneEarlyAreSkippedAndStillPayInTheirTurn) {
    StartGuidedMatch();
    ASSERT_EQ(Guide().currentStep, 2);
    for (std::size_t i = 0; i < GetParam().done.size(); ++i) {
        Guide().CompleteSomeoneGuide(Guide().GetTypeByIndex(GetParam().done[i]));
        Wait(0.5f);
        EXPECT_EQ(Guide().currentStep, GetParam().currentAfter[i]) << "after step " << GetParam().done[i];
        EXPECT_TRUE(PointsAtTheCurrentStep()) << "after step " << GetParam().done[i];
    }
    EXPECT_FALSE(Guided());
    EXPECT_EQ(SavedState(), GuideStateDefine::Finished);
    EXPECT_EQ(Guide().GetCurrentStep(), NoviceGuideStep::StartDigging);

    // The card still goes through every task, each done and each paying once.
    for (int step = 1; step <= 9; ++step) {
        UntilTask(step);
        EXPECT_TRUE(Card()->hasComplete) << "task " << step;
        EXPECT_TRUE(Claim()) << "task " << step;
    }
    Wait(1);
    EXPECT_FALSE(Card());
}

INSTANTIATE_TEST_SUITE_P(
    Orders, GuideOrderTest,
    testing::Values(DoneInOrder{"InTheTaskOrder", {2, 3, 4, 5, 6, 7, 8, 9}, {3, 4, 5, 6, 7, 8, 9, 10}},
                    DoneInOrder{"TheDoorBeforeTheSeam", {4, 2, 3, 5, 6, 7, 8, 9}, {2, 3, 5, 6, 7, 8, 9, 10}},
                    DoneInOrder{"Backwards", {9, 8, 7, 6, 5, 4, 3, 2}, {2, 2, 2, 2, 2, 2, 2, 10}}),
    [](const auto& info) { return info.param.name; });

using NoviceGuideCard = NoviceGuideTest;

TEST_F(NoviceGuideCard, PaysOnlyForTheTaskItShowsOnceThatIsDone) {
    LoadMatch();
    UntilTask(1);
    EXPECT_FALSE(Card()->hasComplete);
    EXPECT_FALSE(Claim());

    // Another task done does not turn this one's button green.
    Guide().CompleteSomeoneGuide(NoviceGuideStep::DigTowerLv2);
    Wait(0.5f);
    EXPECT_FALSE(Card()->hasComplete);
    EXPECT_FALSE(Claim());
    EXPECT_EQ(Card()->step, 1);

    EnterRoom();
    ASSERT_TRUE(WaitUntil([] { return Card()->hasComplete; }, 1));
    EXPECT_TRUE(Claim());
    // The balloon's task, then the seam's, which was done before its turn.
    UntilTask(2);
    EXPECT_FALSE(Card()->hasComplete);
    Guide().CompleteSomeoneGuide(NoviceGuideStep::AirDropGuide);
    EXPECT_TRUE(Card()->hasComplete);
    EXPECT_TRUE(Claim());
    UntilTask(3);
    EXPECT_TRUE(Claim());
    // The door's is not done. Every later balloon and gun completes its step once more, which must not turn this
    // task's button green.
    UntilTask(4);
    for (const NoviceGuideStep again : {NoviceGuideStep::AirDropGuide, NoviceGuideStep::DigTowerLv2}) {
        Guide().CompleteSomeoneGuide(again);
        EXPECT_FALSE(Card()->hasComplete);
        EXPECT_FALSE(Claim());
        EXPECT_EQ(Card()->step, 4);
    }
}

TEST_F(NoviceGuideCard, HasEveryTaskAndBothButtonsInBothLanguages) {
    LoadMatch();
    UntilTask(1);
    std::set<std::string> texts;
    for (const Language language : {Language::English, Language::ChineseSimplified}) {
        Localization::SetLanguage(language);
        for (int step = 1; step <= 9; ++step) {
            Card()->SetData(step, step == 9);
            Step();
            texts.insert({TextOf("NoviceGuidePopu/Task"), TextOf("NoviceGuidePopu/Gain")});
        }
    }
    // Nine tasks and two buttons each, none of them a term that has no text.
    EXPECT_EQ(texts.size(), 22u);
    EXPECT_THAT(texts, testing::Each(testing::Not(testing::StartsWith("Guide/"))));
}

// The balloon's step: when the user has not tapped the balloon soon after it set off, the match stops and a hand
// points at it, until it is tapped.
struct BalloonTap {
    std::string name;
    float after;  // seconds after the door shut
    bool paused;
    friend void PrintTo(const BalloonTap& tap, std::ostream* out) { *out << tap.name; }
};

class GuideBalloonTest : public NoviceGuideTest, public testing::WithParamInterface<BalloonTap> {};

TEST_P(GuideBalloonTest, ThePauseEndsByTappingTheBalloon) {
    StartGuidedMatch();
    Wait(GetParam().after);
    EXPECT_EQ(Time::Scale() == 0, GetParam().paused);
    if (GetParam().paused) {
        ASSERT_TRUE(WaitUntil([] { return Hands(ScreenHand) == 1; }, 1));
        const Vec2 hand = playtest::FindAll(ScreenHand).front()->Position();
        EXPECT_LT(Distance(hand, Screen().m_balloonBtn->Object().Position()), 1);
    }
    const int before = Purse().Coins();
    driver->Tap("UIGame/Balloon");
    driver->Until("AirDropDesPanel");
    EXPECT_EQ(Time::Scale(), 1);
    Wait(1);
    EXPECT_EQ(Hands(ScreenHand), 0);
    EXPECT_EQ(Guide().currentStep, 3);

    // The guide's balloon is free and brings 500 coins.
    EXPECT_FALSE(playtest::IsShown("AirDropDesPanel/Badge"));
    driver->Tap("AirDropDesPanel/Accept");
    driver->Until("AirDropReward");
    driver->Tap("AirDropReward/Collect");
    ASSERT_TRUE(WaitUntil([&] { return Purse().Coins() >= before + 500; }, 4));
    EXPECT_LT(Purse().Coins(), before + 550);
}

INSTANTIATE_TEST_SUITE_P(Taps, GuideBalloonTest,
                         testing::Values(BalloonTap{"SoonAfterItSetOff", 2, false},
                                         BalloonTap{"DuringThePause", 4, true}),
                         [](const auto& info) { return info.param.name; });

// What the guide may be showing when the match ends, and how it gets there once the room is taken.
class GuideEndTest;
struct GuideMoment {
    std::string name;
    void (GuideEndTest::*reach)();
    friend void PrintTo(const GuideMoment& moment, std::ostream* out) { *out << moment.name; }
};

class GuideEndTest : public NoviceGuideTest, public testing::WithParamInterface<GuideMoment> {
public:
    void BalloonsHand() {
        Wait(4);
        WaitFor(ScreenHand);
    }
    void GunsCell() {
        TapBalloonAtOnce();
        DiggingOf(UserRoom())->LevelUp();
        DoorOf(UserRoom())->LevelUp();
        WaitFor(CellMarker);
        WaitFor(MapHand);
    }
    // The seam's hand has been asked for and has not come yet.
    void LoadingHand() {
        Guide().CompleteSomeoneGuide(NoviceGuideStep::AirDropGuide);
        ASSERT_EQ(Guide().currentStep, 3);
        ASSERT_EQ(Hands(MapHand), 0);
    }

private:
    void TapBalloonAtOnce() {
        driver->Tap("UIGame/Balloon");
        driver->Until("AirDropDesPanel");
        driver->Tap("AirDropDesPanel/Close");
    }
    void WaitFor(const char* hand) {
        ASSERT_TRUE(WaitUntil([=] { return Hands(hand) == 1; }, 5)) << hand;
    }
};

TEST_P(GuideEndTest, HandsAndMarkersGoAtGameOver) {
    StartGuidedMatch(2);
    WaitForStart();
    (this->*GetParam().reach)();
    Match().GameOver(false);
    Wait(1);
    EXPECT_EQ(Hands(MapHand) + Hands(ScreenHand) + Hands(CellMarker), 0);
    EXPECT_FALSE(Card());
    EXPECT_EQ(Time::Scale(), 1);
    // Until the next start the guide does nothing.
    Guide().CompleteSomeoneGuide(NoviceGuideStep::DoorLv2);
    Guide().NextView();
    Wait(1);
    EXPECT_FALSE(Card());
    EXPECT_EQ(Guide().GetCurrentStep(), NoviceGuideStep::StartDigging);
}

INSTANTIATE_TEST_SUITE_P(Moments, GuideEndTest,
                         testing::Values(GuideMoment{"TheBalloonsHand", &GuideEndTest::BalloonsHand},
                                         GuideMoment{"TheGunsCell", &GuideEndTest::GunsCell},
                                         GuideMoment{"ALoadingHand", &GuideEndTest::LoadingHand}),
                         [](const auto& info) { return info.param.name; });

using NoviceGuideHands = NoviceGuideTest;

TEST_F(NoviceGuideHands, PointAtTheCurrentStepAndNeverComeLate) {
    StartGuidedMatch();
    driver->Tap("UIGame/Balloon");
    driver->Until("AirDropDesPanel");
    driver->Tap("AirDropDesPanel/Close");
    ASSERT_TRUE(WaitUntil([] { return Hands(MapHand) == 1; }, 2));
    const Vec2 seam = DiggingOf(UserRoom())->Object().Position();
    EXPECT_LT(Distance(playtest::FindAll(MapHand).front()->Position(), seam + Vec2{0.5f, -1.0f}), 0.01f);

    DiggingOf(UserRoom())->LevelUp();
    ASSERT_TRUE(WaitUntil([] { return Hands(MapHand) == 1; }, 2));
    const Vec2 door = DoorOf(UserRoom())->Object().Position();
    EXPECT_LT(Distance(playtest::FindAll(MapHand).front()->Position(), door + Vec2{0.5f, -0.8f}), 0.05f);

    // The gun's hand and marker are asked for, and the gun is there before they are.
    DoorOf(UserRoom())->LevelUp();
    Guide().CompleteSomeoneGuide(NoviceGuideStep::BuildGun);
    Wait(1);
    EXPECT_EQ(Hands(MapHand) + Hands(CellMarker), 0);
    EXPECT_EQ(Guide().currentStep, 6);
}

TEST_F(NoviceGuideHands, AStepCanPutAMapHandAnywhere) {
    StartGuidedMatch();
    const Vec2 spot = DoorOf(UserRoom())->Object().Position() + Vec2{1, 1};
    const int before = Hands(MapHand);
    NoviceGuide1 step(false);
    step.ShowHand(spot);
    ASSERT_TRUE(WaitUntil([&] { return Hands(MapHand) == before + 1; }, 2));
    EXPECT_TRUE(std::ranges::any_of(playtest::FindAll(MapHand),
                                    [&](const auto& hand) { return Distance(hand->Position(), spot) < 0.01f; }));
}

}  // namespace
}  // namespace game
