#include "core/saves/SaveVersion.h"

#include <nlohmann/json.hpp>

namespace game {

void SaveVersion::WriteFields(engine::Json& json) const {
    json["saveDataVersion"] = saveDataVersion;
}

void SaveVersion::ReadFields(const engine::Json& json) {
    saveDataVersion = json.value("saveDataVersion", saveDataVersion);
}

}  // namespace game
