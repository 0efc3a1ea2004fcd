// The deployment settings, the ad settings, the files of config/ and the picture list, each read by its reader.

#include "content/check/Checks.h"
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
    reading.Run("QuvConfig.json", [] { QuvConfig::Load("QuvConfig"); });
    reading.Run("config/AssetBundleConfig.json", [] { AssetBundles::Setting::InitSetting(); });
    reading.Run("config/SaveDataConfig.json", [] { SaveDataConfig::Load(); });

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
