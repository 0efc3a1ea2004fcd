#include "screens/guide/BaseGuide.h"

#include "screens/guide/GuideManager.h"
#include "screens/guide/GuideSaveData.h"

namespace game {
namespace {

struct Attributes {
    int priority;
    const char* name;
};

// In the order of GuideDefine.
constexpr std::array<Attributes, static_cast<int>(GuideDefine::Max)> AttributesById{{{1, "新手游戏内引导"}}};

}  // namespace

void BaseGuide::Init(GuideManager& manager, const GuideStatus& status) {
    guideMgr = manager;
    guideState = status.guideState;
    complete_step = status.guideStep;
}

int BaseGuide::guidePriority() const {
    return AttributesById.at(static_cast<int>(guideDefine())).priority;
}

std::string BaseGuide::guideName() const {
    return AttributesById.at(static_cast<int>(guideDefine())).name;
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
    if (isCompleteStep(step)) return;
    complete_step.push_back(step);
    onUpdateStep(step);
    if (saveStep()) Save();
}

bool BaseGuide::isCompleteStep(int step) const {
    return std::ranges::count(complete_step, step) > 0;
}

}  // namespace game
