#include "sdk/ads/AdConstant.h"

#include "engine/system/Settings.h"

namespace game::AdConstant {
namespace {

using engine::Settings::Text;

PlatformInfo Read(const std::string& prefix) {
    const std::string placement = Text(prefix + "reward_placement");
    const std::string sdkKey = Text("ad_mediation_key");
    return {
        .PlacementId = {placement},
        .APIToken = Text("ad_api_token"),
        .AppKey = Text(prefix + "app_key"),
        .NetworkAppId = Text(prefix + "network_app_id"),
        .MediationSdkKey = sdkKey,
        .Parameter = {{"source_" + placement, "AppLovin"},
                      {"app_id_" + placement, sdkKey},
                      {"adunit_id_" + placement, Text(prefix + "reward_unit")}},
    };
}

}  // namespace

PlatformInfo PlatformInfo::Android() {
    return Read("ad_android_");
}

PlatformInfo PlatformInfo::IOS() {
    PlatformInfo info = Read("ad_ios_");
    info.Parameter.emplace_back("adtype_" + info.PlacementId.RewardVideo, std::to_string(RewardVideoFormat));
    return info;
}

}  // namespace game::AdConstant
