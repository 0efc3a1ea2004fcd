#pragma once

#include "screens/guide/GuideManager.h"
#include "screens/guide/NoviceGuideManager.h"
#include "screens/guide/novice/NoviceGuidePopu.h"
#include "screens/match/MatchScreenTest.h"

namespace game {

// A first match, with its guide. The ready countdown is long, so that the boss leaves the user be.
class NoviceGuideTest : public MatchScreenTest {
protected:
    static constexpr const char* MapHand = "NoviceGuideHandSpine";
    static constexpr const char* ScreenHand = "NoviceGuideDialogHandSpine";

    NoviceGuideTest() { withGuide = true; }

    static NoviceGuideManager& Guide() { return NoviceGuideManager::Instance(); }
    static bool Guided() { return GuideManager::Instance().isInThisGuide(GuideDefine::Guide1); }
    static GuideStateDefine SavedState() { return GuideManager::Instance().GetGuide(GuideDefine::Guide1)->guideState; }
    static Handle<NoviceGuidePopu> Card() {
        const Handle<NoviceGuidePopu> card = Showing<NoviceGuidePopu>();
        return card && card->isShowing ? card : nullptr;
    }
    static int Hands(const char* name) { return static_cast<int>(playtest::FindAll(name).size()); }

    // Until the task card shows that step's task.
    void UntilTask(int step) {
        ASSERT_TRUE(WaitUntil([step] { return Card() && Card()->step == step; }, 3)) << "task " << step;
        Wait(0.5f);
    }
    // Presses the card's button, and tells whether it paid. The match stands still meanwhile, so that the mine
    // pays nothing in between.
    bool Claim() {
        const bool running = Time::Scale() > 0;
        if (running) Match().PauseGame();
        const int before = Purse().Coins();
        driver->Tap("NoviceGuidePopu/Gain");
        const bool paid = Purse().Coins() == before + NoviceGuidePopu::StepReward;
        if (running) Match().RestartGame();
        return paid;
    }
    // The match itself starts only after the countdown: until then it cannot end.
    void StartGuidedMatch(int readySeconds = 30) {
        LoadMatch(1, readySeconds);
        UntilTask(1);
        EnterRoom();
    }
};

}  // namespace game
