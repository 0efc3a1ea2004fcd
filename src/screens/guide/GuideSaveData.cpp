#include "screens/guide/GuideSaveData.h"

#include <nlohmann/json.hpp>

namespace game {

void GuideSaveData::WriteFields(engine::Json& json) const {
    engine::Json& entries = json["guideStatus"] = engine::Json::array();
    for (const GuideStatus& status : guideStatus) {
        entries.push_back(
            {{"guideType", status.guideType}, {"guideState", status.guideState}, {"guideStep", status.guideStep}});
    }
}

void GuideSaveData::ReadFields(const engine::Json& json) {
    guideStatus.clear();
    for (const engine::Json& entry : json.value("guideStatus", engine::Json::array())) {
        const GuideStatus blank;
        guideStatus.push_back({entry.value("guideType", blank.guideType), entry.value("guideState", blank.guideState),
                               entry.value("guideStep", blank.guideStep)});
    }
}

GuideStatus* GuideSaveData::GetGuideStatus(GuideDefine guideDefine) {
    const auto found = std::ranges::find(guideStatus, guideDefine, &GuideStatus::guideType);
    return found == guideStatus.end() ? nullptr : &*found;
}

}  // namespace game
