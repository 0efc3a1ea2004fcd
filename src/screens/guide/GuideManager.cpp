#include "screens/guide/GuideManager.h"

#include "core/saves/SaveDataMgr.h"
#include "screens/guide/Guide1.h"
#include "screens/guide/GuideSaveData.h"

namespace game {

void GuideManager::onGetInstance() {
    saveData = SaveDataMgr::Instance().LoadData<GuideSaveData>();
    AddGuide(std::make_unique<Guide1>());
    SyncFitGuideQueue();
}

void GuideManager::AddGuide(std::unique_ptr<BaseGuide> guide) {
    const GuideDefine id = guide->guideDefine();
    if (!saveData->GetGuideStatus(id)) saveData->guideStatus.emplace_back().guideType = id;
    guide->Init(*this, *saveData->GetGuideStatus(id));
    guideDatas[id] = std::move(guide);
}

BaseGuide* GuideManager::GetGuide(GuideDefine guideDefine) const {
    const auto found = guideDatas.find(guideDefine);
    return found == guideDatas.end() ? nullptr : found->second.get();
}

bool GuideManager::isInThisGuide(GuideDefine guideDefine) const {
    return curShowGuide && curShowGuide->guideDefine() == guideDefine;
}

void GuideManager::FitGuide(GuideDefine guideDefine) {
    BaseGuide* guide = GetGuide(guideDefine);
    if (!guide || guide->guideState != GuideStateDefine::Unbegin) return;
    guide->FitGuide();
    SyncFitGuideQueue();
}

void GuideManager::FinishGuide(GuideDefine guideDefine) {
    BaseGuide* guide = GetGuide(guideDefine);
    if (!guide || !guide->isComplete()) return;
    guide->FinishGuide();
    curShowGuide = nullptr;
}

void GuideManager::SaveGuide(GuideDefine guideDefine) {
    const BaseGuide* guide = GetGuide(guideDefine);
    if (!guide) return;
    GuideStatus& status = *saveData->GetGuideStatus(guideDefine);
    if (guide->saveFit() || guide->guideState != GuideStateDefine::Fit) status.guideState = guide->guideState;
    if (guide->saveStep()) status.guideStep = guide->complete_step;
    saveData->SetDirty();
}

void GuideManager::UpdateGuideState(GuideDefine guideDefine, int step) {
    if (BaseGuide* guide = GetGuide(guideDefine)) guide->UpdateStep(step);
}

void GuideManager::SyncFitGuideQueue() {
    fitGuideQueue.clear();
    for (const auto& [id, guide] : guideDatas) {
        if (guide->guideState == GuideStateDefine::Fit) fitGuideQueue.push_back(guide.get());
    }
    std::ranges::stable_sort(fitGuideQueue, std::greater{}, &BaseGuide::guidePriority);
}

void GuideManager::Tick(float) {
    if (inGuide()) return;
    const auto due = std::ranges::find_if(fitGuideQueue, &BaseGuide::ShowCondition);
    if (due == fitGuideQueue.end()) return;
    curShowGuide = *due;
    fitGuideQueue.erase(due);
    curShowGuide->onShow();
}

}  // namespace game
