/*
 * Stores the mute choice as one JSON member; a file without it keeps the constructed false.
 */
#include "core/saves/SettingData.h"

#include <nlohmann/json.hpp>

#include "engine/system/JsonField.h"

namespace game {

void SettingData::WriteFields(engine::Json& json) const {
    json["mute"] = mute;
}

void SettingData::ReadFields(const engine::Json& json) {
    mute = engine::JsonField(json).Bool("mute", mute);
}

}  // namespace game
