#include "screens/guide/GuideSaveData.h"

#include <nlohmann/json.hpp>

#include "core/files/JsonFields.h"

namespace game {

void GuideSaveData::WriteFields(engine::Json& json) const {
    engine::Json& entries = json["guideStatus"] = engine::Json::array();
    for (const GuideStatus& status : guideStatus) {
        entries.push_back(
            {{"guideType", status.guideType}, {"guideState", status.guideState}, {"guideStep", status.guideStep}});
    }
}

void GuideSaveData::ReadFields(const engine::Json& json) {
    using JsonFields::Find;
    guideStatus.clear();
    const engine::Json* entries = Find(json, "guideStatus");
    if (!entries) return;
    if (!entries->is_array())
        throw std::out_of_range("guideStatus is " + JsonFields::KindOf(*entries) + ", not a list");
    // A state or type that is none of the enumeration's members, 1.5 say, would start a finished guide again.
    for (const engine::Json& entry : *entries) {
        GuideStatus& status = guideStatus.emplace_back();
        if (const engine::Json* type = Find(entry, "guideType")) {
            status.guideType = JsonFields::Member(*type, "guideType", GuideDefine::Guide1, GuideDefine::Max);
        }
        if (const engine::Json* state = Find(entry, "guideState")) {
            status.guideState =
                JsonFields::Member(*state, "guideState", GuideStateDefine::Unbegin, GuideStateDefine::Finished);
        }
        if (const engine::Json* steps = Find(entry, "guideStep")) {
            if (!steps->is_array())
                throw std::out_of_range("guideStep is " + JsonFields::KindOf(*steps) + ", not a list");
            for (const engine::Json& step : *steps) status.guideStep.push_back(JsonFields::Whole(step, "guideStep"));
        }
    }
}

GuideStatus* GuideSaveData::GetGuideStatus(GuideDefine guideDefine) {
    const auto found = std::ranges::find(guideStatus, guideDefine, &GuideStatus::guideType);
    return found == guideStatus.end() ? nullptr : &*found;
}

}  // namespace game
