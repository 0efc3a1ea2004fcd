/*
 * Fills the shared Setting once, from the bundle_url setting and the AssetBundleConfig file.
 * Values go into config first and are then copied to the outer fields.
 */
#include "core/bundles/Setting.h"

#include <nlohmann/json.hpp>

#include "core/files/ConfigFile.h"

namespace game::AssetBundles {
namespace {

const SettingAsk BundleUrl{"bundle_url", "addresses the bundle server"};

}  // namespace

void Setting::InitSetting() {
    Setting& setting = Current();
    // The flag is set before loading begins, so a call made during the load returns at once too.
    if (std::exchange(setting.inited, true)) return;

    AssetBundleConfig& config = setting.config;
    config.RemoteBundleRootDomain = Settings::Text(BundleUrl);
    ReadConfigFile("AssetBundleConfig", [&](const JsonField& json) {
        // Seconds: a day is more than any download waits.
        constexpr float LongestTimeOut = 24 * 60 * 60;
        config.RequestTimeOut = json.Float("RequestTimeOut", config.RequestTimeOut, 0, LongestTimeOut);
        if (const auto mode = json.Find("bundleCheckMode")) {
            config.bundleCheckMode = mode->Member(BundleCheckMode::MD5, BundleCheckMode::FILE_LENGTH);
        }
        config.BundleLoadPath = json.Text("BundleLoadPath", config.BundleLoadPath);
    });
    // These are copies: a later change to config doesn't reach them, and copying before the file
    // is read would miss its values.
    setting.LoadPath = config.BundleLoadPath;
    setting.RemoteRootDomain = config.RemoteBundleRootDomain;
    setting.RequestTimeOut = config.RequestTimeOut;
    setting.bundleCheckMode = config.bundleCheckMode;
}

}  // namespace game::AssetBundles
