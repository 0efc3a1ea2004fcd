#include "core/bundles/Setting.h"

#include <nlohmann/json.hpp>

#include "core/files/ConfigFile.h"

namespace game::AssetBundles {

void Setting::InitSetting() {
    Setting& setting = Current();
    if (std::exchange(setting.inited, true)) return;

    AssetBundleConfig& config = setting.config;
    config.RemoteBundleRootDomain = Settings::Text("bundle_url");
    ReadConfigFile("AssetBundleConfig", [&](const Json& json) {
        config.RequestTimeOut = json.value("RequestTimeOut", config.RequestTimeOut);
        config.bundleCheckMode = json.value("bundleCheckMode", config.bundleCheckMode);
        config.BundleLoadPath = json.value("BundleLoadPath", config.BundleLoadPath);
    });
    setting.LoadPath = config.BundleLoadPath;
    setting.RemoteRootDomain = config.RemoteBundleRootDomain;
    setting.RequestTimeOut = config.RequestTimeOut;
    setting.bundleCheckMode = config.bundleCheckMode;
}

}  // namespace game::AssetBundles
