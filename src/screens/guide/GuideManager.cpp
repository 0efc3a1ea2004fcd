/*
 * Creates the guides, joins each to its saved entry and decides which one is shown. Fitting a
 * guide changes its state and rebuilds the queue from the states; Tick then takes the first guide
 * whose condition holds and keeps it as the current one until FinishGuide clears it. The queue and
 * curShowGuide only point at guides that guideDatas owns. Saving runs from the guide back into
 * SaveGuide, which copies its state into the entry and marks the data dirty.
 */
#include "screens/guide/GuideManager.h"

#include "core/saves/SaveDataMgr.h"
#include "screens/guide/Guide1.h"
#include "screens/guide/GuideSaveData.h"

namespace game {

namespace {

// The guide classes, by the names of their ids.
std::unique_ptr<BaseGuide> MakeGuide(const std::string& name) {
    if (name == "Guide1") return std::make_unique<Guide1>();
    return nullptr;
}

}  // namespace

void GuideManager::onGetInstance() {
    for (int id = 0; id < static_cast<int>(GuideDefine::Max); ++id) {
        // An id without a class gives null and is passed over, so GetGuide later finds nothing for
        // it.
        if (auto guide = MakeGuide(EnumHelper::GetMember(static_cast<GuideDefine>(id)).name))
            AddGuide(std::move(guide));
    }
    SyncFitGuideQueue();
}

GuideSaveData& GuideManager::saveData() {
    if (!_saveData) _saveData = SaveDataMgr::Instance().LoadData<GuideSaveData>();
    return *_saveData;
}

void GuideManager::AddGuide(std::unique_ptr<BaseGuide> guide) {
    const GuideDefine id = guide->guideDefine();
    // The entry is made first because Init below and SaveGuide later dereference it without a
    // check.
    if (!saveData().GetGuideStatus(id)) saveData().guideStatus.emplace_back().guideType = id;
    guide->Init(*this, *saveData().GetGuideStatus(id));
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
    // Guide1 leaves totalStep at 0, so with no steps recorded it counts as complete.
    if (!guide || !guide->isComplete()) return;
    guide->FinishGuide();
    curShowGuide = nullptr;
}

void GuideManager::SaveGuide(GuideDefine guideDefine) {
    const BaseGuide* guide = GetGuide(guideDefine);
    if (!guide) return;
    GuideStatus& status = *saveData().GetGuideStatus(guideDefine);
    // A guide that does not save its fit keeps the older state in the file. Guide1, once fitted,
    // is still saved as Unbegin and can be fitted again after a restart; Finished is always
    // written.
    if (guide->saveFit() || guide->guideState != GuideStateDefine::Fit) status.guideState = guide->guideState;
    if (guide->saveStep()) status.guideStep = guide->complete_step;
    saveData().SetDirty();
}

void GuideManager::UpdateGuideState(GuideDefine guideDefine, int step) {
    if (BaseGuide* guide = GetGuide(guideDefine)) guide->UpdateStep(step);
}

void GuideManager::SyncFitGuideQueue() {
    {
        const std::scoped_lock lock(fitGuideQueueLock);
        fitGuideQueue.clear();
        for (const auto& [id, guide] : guideDatas) {
            if (guide->guideState == GuideStateDefine::Fit) fitGuideQueue.push_back(guide.get());
        }
    }
    // Highest priority first. The sort is stable, so equal guides stay in the map's order, which
    // is by id.
    std::ranges::stable_sort(fitGuideQueue, std::greater{}, &BaseGuide::guidePriority);
}

void GuideManager::Tick(float) {
    if (inGuide()) return;
    // A guide whose condition fails stays queued, and one of lower priority may go before it.
    const auto due = std::ranges::find_if(fitGuideQueue, &BaseGuide::ShowCondition);
    if (due == fitGuideQueue.end()) return;
    curShowGuide = *due;
    fitGuideQueue.erase(due);
    curShowGuide->onShow();
}

}  // namespace game
