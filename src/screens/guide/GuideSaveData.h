#pragma once

#include <vector>

#include "core/saves/SaveJsonData.h"
#include "screens/guide/GuideDefine.h"

namespace game {

struct GuideStatus {
    GuideDefine guideType = GuideDefine::Guide1;
    GuideStateDefine guideState = GuideStateDefine::Unbegin;
    std::vector<int> guideStep;  // the steps that are done
};

// How far the user has come with each guide.
class GuideSaveData : public SaveJsonData {
public:
    std::string GetFileName() const override { return "GuideSaveData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<GuideSaveData>(); }
    void WriteFields(engine::Json& json) const override;
    void ReadFields(const engine::Json& json) override;

    // Null for a guide without an entry.
    GuideStatus* GetGuideStatus(GuideDefine guideDefine);

    std::vector<GuideStatus> guideStatus;
};

}  // namespace game
