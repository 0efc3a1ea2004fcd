#include "core/saves/SettingData.h"

#include <nlohmann/json.hpp>

namespace game {

void SettingData::WriteFields(engine::Json& json) const {
    json["mute"] = mute;
}

void SettingData::ReadFields(const engine::Json& json) {
    mute = json.value("mute", mute);
}

}  // namespace game
