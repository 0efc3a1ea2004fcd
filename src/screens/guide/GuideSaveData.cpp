/*
 * Turns the guides' progress into JSON and back, one entry for each guide with its type, state and
 * done steps. Reading replaces the whole list, and a field that is missing from an entry keeps its
 * default.
 */
#include "screens/guide/GuideSaveData.h"

#include <nlohmann/json.hpp>

#include "engine/system/JsonField.h"

namespace game {

void GuideSaveData::WriteFields(engine::Json& json) const {
    // Set to an array at once, so that an empty list is written as [] and not as null.
    engine::Json& entries = json["guideStatus"] = engine::Json::array();
    for (const GuideStatus& status : guideStatus) {
        entries.push_back(
            {{"guideType", status.guideType}, {"guideState", status.guideState}, {"guideStep", status.guideStep}});
    }
}

void GuideSaveData::ReadFields(const engine::Json& json) {
    guideStatus.clear();
    const auto entries = engine::JsonField(json).Find("guideStatus");
    // Without the field the list stays empty, and GuideManager::AddGuide then makes fresh entries.
    if (!entries) return;
    // A state or type that is none of the enumeration's members, 1.5 say, would start a finished guide again.
    for (const engine::JsonField& entry : entries->Elements()) {
        GuideStatus& status = guideStatus.emplace_back();
        if (const auto type = entry.Find("guideType")) {
            status.guideType = type->Member(GuideDefine::Guide1, GuideDefine::Max);
        }
        if (const auto state = entry.Find("guideState")) {
            status.guideState = state->Member(GuideStateDefine::Unbegin, GuideStateDefine::Finished);
        }
        if (const auto steps = entry.Find("guideStep")) {
            for (const engine::JsonField& step : steps->Elements()) status.guideStep.push_back(step.Int());
        }
    }
}

// The pointer leads into the vector, so adding an entry can leave it dangling. Look it up again
// after that.
GuideStatus* GuideSaveData::GetGuideStatus(GuideDefine guideDefine) {
    const auto found = std::ranges::find(guideStatus, guideDefine, &GuideStatus::guideType);
    return found == guideStatus.end() ? nullptr : &*found;
}

}  // namespace game
