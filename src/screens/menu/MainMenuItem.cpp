/*
 * Marks a tab as selected or not: its picture and background change size over 0.3 seconds, its
 * name and the background's opacity at once.
 */
#include "screens/menu/MainMenuItem.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void MainMenuItem::SetSelected(bool selected) {
    constexpr float Seconds = 0.3f;
    uiText->SetActive(selected);
    Tweens::Scale(uiImg, selected ? 1 : 0.7f, Seconds);
    Tweens::Scale(uiBg, selected ? 1.12f : 1, Seconds);
    uiBg->Get<CanvasGroup>()->alpha = selected ? 1 : 0;
}

}  // namespace game
