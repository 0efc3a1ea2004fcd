#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "screens/guide/GuideDefine.h"

namespace game {

class GuideManager;
struct GuideStatus;

// One guide: its state, the steps that are done, and which of the two it saves. The guide manager owns it.
class BaseGuide {
public:
    virtual ~BaseGuide() = default;

    virtual GuideDefine guideDefine() const = 0;
    virtual void Init(GuideManager& manager, const GuideStatus& status);
    virtual int totalStep() const { return 0; }
    virtual bool saveStep() const { return false; }
    virtual bool ShowCondition() const { return true; }
    virtual void onShow() {}
    virtual bool saveFit() const { return true; }
    virtual void onFit() {}
    virtual void onUpdateStep(int /*step*/) {}
    virtual void onFinish() {}
    virtual bool isComplete() const { return std::ssize(complete_step) == totalStep(); }

    // Of two guides that are due, the higher one is shown first.
    int guidePriority() const;
    std::string guideName() const;

    void FitGuide();
    void FinishGuide();
    void Save();
    void UpdateStep(int step);
    bool isCompleteStep(int step) const;
    void ShowGuide() { onShow(); }

    Handle<GuideManager> guideMgr;
    std::vector<int> complete_step;
    GuideStateDefine guideState = GuideStateDefine::Unbegin;
};

}  // namespace game
