#include "battle/editor/UITest.h"

#include "battle/editor/CreateMapManager.h"
#include "core/ui/ClickListener.h"
#include "core/ui/UIManager.h"
#include "engine/ui/widgets/TextField.h"

namespace game {

void UITest::Show() {
    UIManager::Instance()->ShowView<UITest>(&UITest::SetData, true);
}

float UITest::SetData() {
    input->text = CreateMapManager::Instance()->openedName;
    ClickListener::Get(saveBtn, true, ClickListener::UsualInterval, false).onClick = {this, &UITest::Save};
    return 0;
}

void UITest::Save() {
    // Nothing would bring the panel back, so it stays for another try when the save fails.
    if (CreateMapManager::Instance()->mapManager->SaveMap(input->text)) UIManager::Instance()->HideView<UITest>();
}

}  // namespace game
