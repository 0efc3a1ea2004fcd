/*
 * Ties a guide step to the one task popup. Showing the step passes its done flag along and keeps a
 * handle to the popup, so completion reaches the button whether it comes before or after the card
 * opens.
 */
#include "screens/guide/novice/BaseNoviceGuide.h"

#include "battle/feedback/SpineController.h"
#include "core/assets/AssetManager.h"
#include "screens/guide/novice/NoviceGuidePopu.h"
#include "screens/guide/novice/NoviceGuideSteps.h"

namespace game {

void BaseNoviceGuide::ShowView(int index) {
    popupStep = index;
    NoviceGuidePopu::ShowView(index, hasCompleteGuide, {this, [this](NoviceGuidePopu& shown) { popu = shown; }});
}

void BaseNoviceGuide::CompleteGuide() {
    hasCompleteGuide = true;
    RefreshGuideReward();
}

void BaseNoviceGuide::RefreshGuideReward() {
    // If the popup has moved on to step 4 while popupStep here is 3, nothing is repainted; the
    // flag set in CompleteGuide still counts at the next ShowView.
    if (popu && popu->isShowing && popu->step == popupStep) popu->CompleteTask();
}

void BaseNoviceGuide::ShowHand(Vec2 position) {
    AssetManager::GetGameObjectAsync(MapHandPath, {this, [position](SceneObject& hand) {
                                                       hand.SetPosition(position);
                                                       hand.Find("Tip")->Get<SpineController>()->PlayAnim(MapHandTeach,
                                                                                                          true, 1);
                                                   }});
}

void BaseNoviceGuide::Destory() {
    if (popu && popu->isShowing) popu->HideView();
}

}  // namespace game
