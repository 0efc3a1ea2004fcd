/*
 * Binds a popup to the match that stood when it was opened. `Open` passes that owner to
 * `JoinMatch`, which either registers for game over or discards the popup, and `OnHide` takes the
 * registration back.
 */
#include "screens/match/popups/MatchPopup.h"

#include "battle/match/Brennock.h"
#include "core/events/EventManager.h"

namespace game {

Owner MatchPopup::CurrentMatch() {
    return Brennock::Instance()->MatchOwner();
}

bool MatchPopup::JoinMatch(const Owner& match) {
    discarded = !match;
    if (discarded) {
        Hide();
        return false;
    }
    // One that is still showing has registered already.
    if (!isShowing) InitRegist();
    return true;
}

void MatchPopup::InitRegist() {
    EventManager::Instance().RegisterEvent(GameEventType::GameOver, {this, &MatchPopup::CheckHide});
}

// One that was never seen must not flash up just to fade away.
void MatchPopup::HideAnim(Callback<> onComplete) {
    if (discarded) return onComplete();
    UIPanelBase::HideAnim(std::move(onComplete));
}

void MatchPopup::OnHide() {
    UIPanelBase::OnHide();
    EventManager::Instance().UnRegisterEvent(GameEventType::GameOver, {this, &MatchPopup::CheckHide});
}

}  // namespace game
