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
    if (!isShowing) EventManager::Instance().RegisterEvent(GameEventType::GameOver, {this, &MatchPopup::OnGameOver});
    return true;
}

void MatchPopup::OnHide() {
    UIPanelBase::OnHide();
    EventManager::Instance().UnRegisterEvent(GameEventType::GameOver, {this, &MatchPopup::OnGameOver});
}

}  // namespace game
