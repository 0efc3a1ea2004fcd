// The deployment settings, the ad settings, the files of config/ and the picture list, each read by its reader.

#include <regex>

#include "content/check/Checks.h"
#include "core/bundles/BundleCheck.h"
#include "core/bundles/PathHelper.h"
#include "core/bundles/Setting.h"
#include "core/pools/LightObjectPoolConfig.h"
#include "core/saves/SaveDataConfig.h"
#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"
#include "sdk/ads/common/QuvConfig.h"

namespace game::check {

void CheckSettingsAndConfig(const Reading& reading) {
    // settings.json is read as the engine boots, before the check begins.
    reading.Run("pictures.json", [] { engine::Sprite::Exists(""); });
    // The ad settings' reader logs its refusal inside a sentence of its own.
    reading.Run(
        "QuvConfig.json", [] { QuvConfig::Load("QuvConfig"); },
        [&](const std::string& line) {
            static const std::regex unusable("The ad settings .* cannot be used: (.*)");
            std::smatch found;
            return std::regex_match(line, found, unusable)
                       ? std::optional(fmt::format("{}: {}", reading.Name("QuvConfig.json"), found[1].str()))
                       : std::nullopt;
        });
    reading.Run("config/AssetBundleConfig.json", [] { AssetBundles::Setting::InitSetting(); });
    reading.Run("config/SaveDataConfig.json", [] { SaveDataConfig::Load(); });
    // The version file that ships with the build, which the bundles' check reads where it is there.
    reading.Run("config/bundleinfo.bytes", [] {
        if (const auto shipped = AssetBundles::PathHelper::BuiltInText(AssetBundles::EASY_DEFINE::BUNDLE_INFO_NAME)) {
            AssetBundles::BundleCheck::LoadBundleInfo(shipped);
        }
    });

    LightObjectPoolConfig pools;
    reading.Run("config/LightObjectPoolConfig.json", [&] { pools = LightObjectPoolConfig::Load(); });
    // A pool fills itself with instances of its template.
    for (std::size_t group = 0; group < pools.preloadConfigs.size(); ++group) {
        const auto& sets = pools.preloadConfigs[group].poolSets;
        for (std::size_t set = 0; set < sets.size(); ++set) {
            if (!engine::Template::Exists(sets[set].assetPath)) {
                reading.Refuse("config/LightObjectPoolConfig.json",
                               fmt::format("preloadConfigs[{}].poolSets[{}].assetPath names {}, which is no template",
                                           group, set, sets[set].assetPath));
            }
        }
    }
}

}  // namespace game::check
