#include "core/saves/SaveDataConfig.h"

#include <nlohmann/json.hpp>

#include "core/files/ConfigFile.h"

namespace game {

SaveDataConfig SaveDataConfig::Load() {
    SaveDataConfig config{engine::Settings::Text("save_key")};
    ReadConfigFile("SaveDataConfig", [&](const engine::Json& json) {
        config.SAVE_DATA_VERSION = json.value("SAVE_DATA_VERSION", config.SAVE_DATA_VERSION);
        config.USE_YORN_VERSION = json.value("USE_YORN_VERSION", config.USE_YORN_VERSION);
        config.GENERATED_KEY = json.value("GENERATED_KEY", config.GENERATED_KEY);
    });
    return config;
}

}  // namespace game
