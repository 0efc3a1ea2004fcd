#include "core/bundles/Setting.h"

#include <nlohmann/json.hpp>

#include "core/files/ConfigFile.h"
#include "core/files/JsonFields.h"

namespace game::AssetBundles {

void Setting::InitSetting() {
    Setting& setting = Current();
    if (std::exchange(setting.inited, true)) return;

    AssetBundleConfig& config = setting.config;
    config.RemoteBundleRootDomain = Settings::Text("bundle_url");
    ReadConfigFile("AssetBundleConfig", [&](const Json& json) {
        // Seconds: a day is more than any download waits.
        constexpr float LongestTimeOut = 24 * 60 * 60;
        if (const Json* timeOut = JsonFields::Find(json, "RequestTimeOut")) {
            config.RequestTimeOut = JsonFields::Real(*timeOut, "RequestTimeOut", 0, LongestTimeOut);
        }
        if (const Json* mode = JsonFields::Find(json, "bundleCheckMode")) {
            config.bundleCheckMode =
                JsonFields::Member(*mode, "bundleCheckMode", BundleCheckMode::MD5, BundleCheckMode::FILE_LENGTH);
        }
        config.BundleLoadPath = json.value("BundleLoadPath", config.BundleLoadPath);
    });
    setting.LoadPath = config.BundleLoadPath;
    setting.RemoteRootDomain = config.RemoteBundleRootDomain;
    setting.RequestTimeOut = config.RequestTimeOut;
    setting.bundleCheckMode = config.bundleCheckMode;
}

}  // namespace game::AssetBundles
