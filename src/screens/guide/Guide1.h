#pragma once

#include "screens/guide/BaseGuide.h"
#include "screens/guide/NoviceGuideManager.h"

namespace game {

// The guide through the first match. Only its end is saved, so one that is broken off comes again.
class Guide1 : public BaseGuide {
public:
    GuideDefine guideDefine() const override { return GuideDefine::Guide1; }
    bool saveFit() const override { return false; }
    void onShow() override { NoviceGuideManager::Instance().Start(); }
};

}  // namespace game
