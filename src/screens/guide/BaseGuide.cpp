/*
 * Moves a guide from unbegun through fit to finished and records its done steps. A change is made
 * on the guide first, and Save then has the manager copy it into the saved entry, so Init must
 * have set the manager before.
 */
#include "screens/guide/BaseGuide.h"

#include "screens/guide/GuideManager.h"
#include "screens/guide/GuideSaveData.h"

namespace game {
void BaseGuide::Init(GuideManager& manager, const GuideStatus& status) {
    guideMgr = manager;
    guideState = status.guideState;
    complete_step = status.guideStep;
}

int BaseGuide::guidePriority() const {
    const auto attribute = EnumHelper::GetEnumAttribute<GuidePriorityAttribute>(guideDefine());
    return attribute ? attribute->priority : 0;
}

std::string BaseGuide::guideName() const {
    return EnumHelper::ToExtentionName(guideDefine());
}

void BaseGuide::FitGuide() {
    guideState = GuideStateDefine::Fit;
    if (saveFit()) Save();
    onFit();
}

void BaseGuide::FinishGuide() {
    guideState = GuideStateDefine::Finished;
    Save();
}

void BaseGuide::Save() {
    guideMgr->SaveGuide(guideDefine());
}

void BaseGuide::UpdateStep(int step) {
    // A repeated step is dropped, so the count that isComplete compares with totalStep holds no
    // step twice.
    if (isCompleteStep(step)) return;
    complete_step.push_back(step);
    onUpdateStep(step);
    if (saveStep()) Save();
}

bool BaseGuide::isCompleteStep(int step) const {
    return std::ranges::count(complete_step, step) > 0;
}

}  // namespace game
