// A --settings file as the engine reads it at the start, over the shipped settings.
#include <fstream>
#include <nlohmann/json.hpp>

#include "Shared.h"
#include "engine/base/Log.h"
#include "engine/system/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = [] {
        fuzz::Engine();
        engine::RunOptions options = engine::Application::Options();
        options.settingsFile = fuzz::DataFolder() / "settings.json";
        engine::Application::Configure(options);
        return options.settingsFile;
    }();
    fuzz::KeepLogShort();
    fuzz::Reading(fuzz::Text(data, size));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << fuzz::Text(data, size);
    try {
        engine::Settings::Load();
        // What start-up then takes from them.
        engine::Settings::TextNamed("save_key");
        engine::Settings::GetNamed("device_login_online").get<bool>();
    } catch (const engine::FatalError& error) {
        fuzz::Refused(error);
    }
    return 0;
}
