/*
 * Builds the save settings from two sources: the key comes from the engine's settings, the rest
 * from the JSON config, where a missing field keeps its default.
 */
#include "core/saves/SaveDataConfig.h"

#include <nlohmann/json.hpp>

#include "core/files/ConfigFile.h"

namespace game {
namespace {

const engine::SettingAsk SaveKey{"save_key", "enciphers the player's saves"};

}  // namespace

SaveDataConfig SaveDataConfig::Load() {
    // Fills the first member, AES_KSY, by position, so that member must stay first in the struct.
    SaveDataConfig config{engine::Settings::Text(SaveKey)};
    ReadConfigFile("SaveDataConfig", [&](const engine::JsonField& json) {
        config.SAVE_DATA_VERSION = json.Text("SAVE_DATA_VERSION", config.SAVE_DATA_VERSION);
        config.USE_YORN_VERSION = json.Bool("USE_YORN_VERSION", config.USE_YORN_VERSION);
        if (const auto keys = json.Find("GENERATED_KEY")) {
            config.GENERATED_KEY.clear();
            for (const engine::JsonField& key : keys->Elements()) config.GENERATED_KEY.push_back(key.Text());
        }
    });
    return config;
}

}  // namespace game
