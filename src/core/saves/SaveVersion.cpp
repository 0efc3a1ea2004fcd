/*
 * Stores the version text as one JSON member; a file without that member keeps the constructed
 * "0.0.0".
 */
#include "core/saves/SaveVersion.h"

#include <nlohmann/json.hpp>

#include "engine/system/JsonField.h"

namespace game {

void SaveVersion::WriteFields(engine::Json& json) const {
    json["saveDataVersion"] = saveDataVersion;
}

void SaveVersion::ReadFields(const engine::Json& json) {
    saveDataVersion = engine::JsonField(json).Text("saveDataVersion", saveDataVersion);
}

}  // namespace game
