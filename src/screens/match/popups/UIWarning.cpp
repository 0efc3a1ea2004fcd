/*
 * Plays the arrival sound and hides the banner after three seconds, or sooner at game over, when
 * the inherited `CheckHide` calls the same `Hide`.
 */
#include "screens/match/popups/UIWarning.h"

#include "core/sound/SoundManager.h"

namespace game {
namespace {

constexpr float ShowSeconds = 3;

}  // namespace

void UIWarning::Show() {
    Open<UIWarning>(false, &UIWarning::SetData);
}

void UIWarning::Hide() {
    UIManager::Instance()->HideView<UIWarning>();
}

void UIWarning::SetData() {
    SoundManager::Instance()->PlayZombieSoliderArrivingSound();
    CallAfter(ShowSeconds, {this, &UIWarning::Hide});
}

}  // namespace game
