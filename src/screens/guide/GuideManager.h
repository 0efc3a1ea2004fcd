#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "core/singletons/MonoSingleton.h"
#include "screens/guide/BaseGuide.h"

namespace game {

class GuideSaveData;

// Owns the guides and their saved states. A caller fits a guide when its moment has come; the manager shows the
// fitted ones one at a time, each as soon as its condition holds.
class GuideManager : public MonoSingleton<GuideManager> {
public:
    // Null for an id without a guide; the other operations then do nothing.
    BaseGuide* GetGuide(GuideDefine guideDefine) const;
    template <class T>
    T* GetGuide(GuideDefine guideDefine) const {
        return dynamic_cast<T*>(GetGuide(guideDefine));
    }
    bool inGuide() const { return curShowGuide != nullptr; }
    bool isInThisGuide(GuideDefine guideDefine) const;

    // Only for a guide that has not begun.
    void FitGuide(GuideDefine guideDefine);
    // Only for a guide that is complete.
    void FinishGuide(GuideDefine guideDefine);
    void SaveGuide(GuideDefine guideDefine);
    void UpdateGuideState(GuideDefine guideDefine, int step);
    void SyncFitGuideQueue();
    void Tick(float timeHeap);

    BaseGuide* curShowGuide = nullptr;

private:
    void onGetInstance() override;
    void OnUpdate() override { Tick(Time::Delta()); }
    void AddGuide(std::unique_ptr<BaseGuide> guide);

    std::map<GuideDefine, std::unique_ptr<BaseGuide>> guideDatas;
    // Loaded on first use.
    GuideSaveData& saveData();

    std::shared_ptr<GuideSaveData> _saveData;
    std::vector<BaseGuide*> fitGuideQueue;
    std::mutex fitGuideQueueLock;
};

}  // namespace game
