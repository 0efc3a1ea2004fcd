/*
 * Runs the reward loop of the task card. SetData fills the card for one step, and RefreshUI
 * dresses the button, both on opening and when the task is completed later. A tap on a finished
 * task flies the coins, credits them, hides the card and asks the manager for the next view.
 */
#include "screens/guide/novice/NoviceGuidePopu.h"

#include "data/PlayerDataManager.h"
#include "engine/assets/Localization.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/Text.h"
#include "screens/common/QuietClick.h"
#include "screens/common/UIRewardHelper.h"
#include "screens/guide/NoviceGuideManager.h"
#include "screens/match/UIGame.h"

namespace game {
namespace {

// Sets only how many icons fly; the amount credited is StepReward.
constexpr int FlyingCoins = 5;

// Lists the numbers that can fill the task term: with three steps it gives 1, 2 and 3.
std::vector<Ask::Fill> Steps() {
    std::vector<int> steps;
    for (int step = 1; step <= NoviceGuideManager::StepCount(); ++step) steps.push_back(step);
    return FillsOf(steps);
}

const TermAsk Task{"Guide/guide{0}", 0, "the guide's card shows as the task of its step", {"the guide's steps", Steps}};
const TermAsk Claim{"Guide/get", 0, "the guide's button shows once its task is done"};
const TermAsk NotYet{"Guide/uncomplete", 0, "the guide's button shows while its task is not done"};

// The term is held by reference, so a look must be built from a TermAsk that outlives it, like the
// constants above.
struct ButtonLook {
    const TermAsk& term;
    Color text, outline;
};
const ButtonLook Done{Claim, Color::Hex(0x7eee42), Color::Hex(0x172f03)};
const ButtonLook NotDone{NotYet, Color::Hex(0xe44343), Color::Hex(0x422810)};

}  // namespace

void NoviceGuidePopu::ShowView(int step, bool complete, Callback<NoviceGuidePopu&> pageView) {
    Open<NoviceGuidePopu>(true, [=](NoviceGuidePopu& popup) {
        popup.SetData(step, complete);
        pageView(popup);
    });
}

void NoviceGuidePopu::SetData(int shownStep, bool complete) {
    step = shownStep;
    contentText->SetText(Localization::Get(Task(shownStep)));
    hasComplete = complete;
    RefreshUI(complete);
}

void NoviceGuidePopu::RefreshUI(bool complete) {
    // The one popup serves every task, so a task that is not done must not keep the listener of an earlier one.
    if (complete) {
        OnQuietClick(*gainBtn, {this, &NoviceGuidePopu::GainReward});
    } else {
        ClickListener::RemoveListener(gainBtn);
    }
    const ButtonLook& look = complete ? Done : NotDone;
    btnText->style.color = look.text;
    btnText->style.outlineColor = look.outline;
    btnText->SetText(Localization::Get(look.term));
    RebuildLayout(btnRect->Object());
}

void NoviceGuidePopu::CompleteTask() {
    hasComplete = true;
    RefreshUI(true);
}

void NoviceGuidePopu::GainReward() {
    if (!hasComplete) return;
    // Without the match screen only the flying coins are skipped; the credit and the next task
    // still follow.
    if (const Handle<UIGame> screen = UIManager::Instance()->GetViewInstance<UIGame>()) {
        // The anchor belongs to the match screen, so it stays when this card is hidden a moment
        // later.
        screen->noviceGuideCoinAnchor->Object().SetPosition(coinRect->Object().Position());
        UIRewardHelper::ShowRewardEffects(EnumHelper::ToExtentionName(UIRewardType::Coin),
                                          screen->noviceGuideCoinAnchor, screen->coinIcon, FlyingCoins, {}, 1, true);
    }
    ShowNextView();
}

void NoviceGuidePopu::ShowNextView() {
    PlayerDataManager::Instance().AddCoins(StepReward);
    // Hiding goes by popup type, not by step, so it must come before NextView, or it could close
    // the next task's card.
    HideView();
    NoviceGuideManager::Instance().NextView();
}

void NoviceGuidePopu::HideView() {
    if (hasComplete) ClickListener::RemoveListener(gainBtn);
    UIManager::Instance()->HideView<NoviceGuidePopu>();
}

}  // namespace game
