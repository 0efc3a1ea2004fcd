#include "screens/guide/novice/BaseNoviceGuide.h"

#include "screens/guide/novice/NoviceGuidePopu.h"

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
    if (popu && popu->isShowing && popu->step == popupStep) popu->CompleteTask();
}

void BaseNoviceGuide::Destory() {
    if (popu && popu->isShowing) popu->HideView();
}

}  // namespace game
