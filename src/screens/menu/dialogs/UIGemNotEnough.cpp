/*
 * Offers the store when gems run short: the button closes the popup and posts ChangeMenu with the
 * store's page index. UIMain listens for that event and turns the page, so the popup needs no
 * handle to the menu.
 */
#include "screens/menu/dialogs/UIGemNotEnough.h"

#include "core/events/EventManager.h"
#include "core/ui/ClickListener.h"
#include "core/ui/UIManager.h"
#include "screens/menu/UIMain.h"

namespace game {

void UIGemNotEnough::Show() {
    UIManager::Instance()->ShowView<UIGemNotEnough>(&UIGemNotEnough::SetData, true);
}

void UIGemNotEnough::Hide() {
    UIManager::Instance()->HideView<UIGemNotEnough>();
}

float UIGemNotEnough::SetData() {
    ClickListener::Get(uiClose).onClick = ClickListener::Get(uiBg).onClick = {this, Hide};
    ClickListener::Get(uiBtn).onClick = {this, [] {
                                             Hide();
                                             GotoStore();
                                         }};
    return 0;
}

void UIGemNotEnough::GotoStore() {
    // The page is sent as an int, because UIMain::ChangePage ignores an argument of another type.
    EventManager::Instance().PostEvent(GameEventType::ChangeMenu, {static_cast<int>(UIMain::StorePage)});
}

}  // namespace game
