/*
 * Shows a popup with a tip until Dismiss is called; a caller that gives no tip gets the localised
 * default.
 */
#include "screens/menu/dialogs/UILoading.h"

#include "core/ui/UIManager.h"
#include "engine/assets/Localization.h"
#include "engine/ui/widgets/Text.h"

namespace game {
namespace {

const TermAsk Loading{"Common/loading", 0, "the loading popup shows where it is given no tip", {}, "text/menus.csv"};

}  // namespace

void UILoading::Show() {
    Show(Localization::Get(Loading));
}

void UILoading::Show(const std::string& tips) {
    // The tip is captured by value, so the lambda does not depend on the caller's string outliving
    // this call.
    UIManager::Instance()->ShowView<UILoading>([tips](UILoading& popup) { return popup.SetData(tips); }, true);
}

void UILoading::Dismiss() {
    UIManager::Instance()->HideView<UILoading>();
}

float UILoading::SetData(const std::string& tips) {
    uiLoadingTips->SetText(tips);
    return 0;
}

}  // namespace game
