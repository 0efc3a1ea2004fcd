/*
 * Shows the level reached and holds its gems back until the dialog closes. Show enters the match's
 * gems and the reward as one debt, SetData keeps the action that pays it, and OnHide passes that
 * action to the menu, which runs it once the gems have flown.
 */
#include "screens/menu/dialogs/UILevelUpgrade.h"

#include "core/ui/UIManager.h"
#include "engine/assets/Localization.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "screens/menu/EarnedGems.h"
#include "screens/menu/UIMain.h"

namespace game {
namespace {

const TermAsk LevelHint{"LevelUpgrade/level_hint", 1, "the level-up dialog says, with the player's new level"};

}  // namespace

void UILevelUpgrade::Show(int newLevel, int reward, int levelGem, Handle<UIMain> uiMain) {
    const Callback<> pay = EarnedGems::Instance().OweMatchAndLevel(levelGem, newLevel, reward);
    UIManager::Instance()->ShowView<UILevelUpgrade>(
        [=](UILevelUpgrade& dialog) { return dialog.SetData(newLevel, reward, pay, uiMain); }, true, Path);
}

float UILevelUpgrade::SetData(int newLevel, int reward, Callback<> pay, Handle<UIMain> menu) {
    // Filled again while it is showing, it still owes the earlier gems.
    std::exchange(payGems, std::move(pay))();
    uiMain = menu;
    // A refill while the dialog is up must not add the listener again; OnHide removes it.
    if (!isShowing) CloseBtn->onClick.Add({this, &UILevelUpgrade::ClosePage});
    LevelNumText->SetText(std::to_string(newLevel));
    LevelHintText->SetText(Localization::Format(LevelHint, newLevel));
    RewardNumText->SetText(fmt::format("x{}", reward));
    glowBg->SetLocalRotation(0);
    return 0;
}

void UILevelUpgrade::OnUpdate() {
    glowBg->SetLocalRotation(glowBg->LocalRotation() + glowRotateSpeed * Time::Delta());
}

void UILevelUpgrade::ClosePage() {
    UIManager::Instance()->HideView<UILevelUpgrade>();
}

void UILevelUpgrade::OnHide() {
    UIPanelBase::OnHide();
    CloseBtn->onClick.Remove(this);
    // The exchange empties payGems, so the next SetData does not run this action again.
    uiMain->FlyGems(std::exchange(payGems, nullptr));
}

}  // namespace game
