#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace game::AssetBundles {

// The updater's settings.
struct Setting {
    enum class BundleCheckMode { MD5 = 0, FILE_LENGTH = 1 };

    // From resources/config/AssetBundleConfig.json; the server's address is the setting bundle_url.
    struct AssetBundleConfig {
        std::string RemoteBundleRootDomain;
        float RequestTimeOut = 60;
        BundleCheckMode bundleCheckMode = BundleCheckMode::MD5;
        std::string BundleLoadPath;
    };

    static Setting& Current() { return Service<Setting>(); }
    // Only the first call loads anything.
    static void InitSetting();

    AssetBundleConfig config;
    std::string LoadPath;
    std::string RemoteRootDomain;
    // Seconds for which a download may stand still.
    float RequestTimeOut = 0;
    BundleCheckMode bundleCheckMode = BundleCheckMode::MD5;
    bool inited = false;

    float DisposeCacheTime = 5;
    float RefrenceCheckTime = 1;
    float AssetBundleLiveTime = 5;
    std::vector<std::string> UnmanagedBundles;
};

using AssetBundleConfig = Setting::AssetBundleConfig;

}  // namespace game::AssetBundles
