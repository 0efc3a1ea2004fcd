#include "screens/match/popups/MatchPopup.h"

#include "battle/match/Brennock.h"
#include "core/events/EventManager.h"

namespace game {

Owner MatchPopup::CurrentMatch() {
    return Brennock::Instance()->MatchOwner();
}

bool MatchPopup::JoinMatch(const Owner& match) {
    if (!match) {
        Hide();
        return false;
    }
    if (!isShowing) InitRegist();
    return true;
}

void MatchPopup::InitRegist() {
    EventManager::Instance().RegisterEvent(GameEventType::GameOver, {this, &MatchPopup::CheckHide});
}

void MatchPopup::OnHide() {
    UIPanelBase::OnHide();
    EventManager::Instance().UnRegisterEvent(GameEventType::GameOver, {this, &MatchPopup::CheckHide});
}

}  // namespace game
