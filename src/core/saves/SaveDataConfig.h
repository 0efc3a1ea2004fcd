#pragma once

#include <string>
#include <vector>

namespace game {

// How records are saved: resources/config/SaveDataConfig.json, and the key from the settings.
struct SaveDataConfig {
    // A missing or malformed file ends the run.
    static SaveDataConfig Load();

    std::string AES_KSY;
    std::string SAVE_DATA_VERSION = "0.0.1";
    // The app's version serves as the save data's.
    bool USE_YORN_VERSION = false;
    // Keys made for other deployments; kept with the settings, never used to read a record.
    std::vector<std::string> GENERATED_KEY;
};

}  // namespace game
