// The readers of the files of config/ and of the ad settings, as start-up and the content check read them. The first
// line names the file whose reader takes the rest, so that one run covers them all.
#include <fstream>

#include "Shared.h"
#include "core/bundles/Setting.h"
#include "core/pools/LightObjectPoolConfig.h"
#include "core/saves/SaveDataConfig.h"
#include "engine/base/Log.h"
#include "sdk/ads/common/QuvConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The readers read their files from the resources: these are a folder of the run's own.
    static const std::filesystem::path resources = [] {
        fuzz::Engine();
        engine::RunOptions options = engine::Application::Options();
        options.resourceFolder = fuzz::DataFolder() / "resources";
        std::filesystem::create_directories(options.resourceFolder / "config");
        engine::Application::Configure(options);
        return options.resourceFolder;
    }();
    fuzz::KeepLogShort();
    const std::string input = fuzz::Text(data, size);
    fuzz::Reading(input);
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == std::string::npos) return 0;
    const std::string reader = input.substr(0, lineEnd);
    const bool ads = reader == "QuvConfig";
    std::ofstream(resources / (ads ? "QuvConfig.json" : "config/" + reader + ".json"),
                  std::ios::binary | std::ios::trunc)
        << input.substr(lineEnd + 1);
    try {
        if (ads) {
            // It logs what it refuses and goes on without ads.
            game::QuvConfig::Load("QuvConfig");
        } else if (reader == "AssetBundleConfig") {
            game::AssetBundles::Setting::Current().inited = false;
            game::AssetBundles::Setting::InitSetting();
        } else if (reader == "SaveDataConfig") {
            game::SaveDataConfig::Load();
        } else if (reader == "LightObjectPoolConfig") {
            game::LightObjectPoolConfig::Load();
        }
    } catch (const engine::FatalError& error) {
        fuzz::Refused(error);
    }
    return 0;
}
