/*
 * Builds a platform's ad ids from the settings each time Android or IOS is called. Both go through
 * Read, which puts the platform's name into the setting names; IOS then adds one more parameter.
 */
#include "sdk/ads/AdConstant.h"

#include "engine/system/Settings.h"

namespace game::AdConstant {
namespace {

using engine::Settings::Text;

// The names that can stand for {0}: "ios" turns "ad_{0}_app_key" into "ad_ios_app_key". Read is
// called with the same two names.
std::vector<engine::Ask::Fill> Platforms() {
    return engine::FillsOf(std::array{"android", "ios"});
}

const engine::SettingAsk RewardPlacement{
    "ad_{0}_reward_placement", "places the ad network's rewarded videos", {}, {"the platforms", Platforms}};
const engine::SettingAsk MediationKey{"ad_mediation_key", "is the ad network's key"};
const engine::SettingAsk ApiToken{"ad_api_token", "is the ad network's token"};
const engine::SettingAsk AppKey{"ad_{0}_app_key", "names the game to the ad network", {}, {"the platforms", Platforms}};
const engine::SettingAsk NetworkAppId{
    "ad_{0}_network_app_id", "names the game to the ad network's networks", {}, {"the platforms", Platforms}};
const engine::SettingAsk RewardUnit{
    "ad_{0}_reward_unit", "is the ad network's unit of rewarded videos", {}, {"the platforms", Platforms}};

// The placement id is read first because it also ends each parameter's name: placement "p1" gives
// "source_p1", "app_id_p1" and "adunit_id_p1". The mediation key is used twice, as a field and as
// the app id parameter.
PlatformInfo Read(const std::string& platform) {
    const std::string placement = Text(RewardPlacement(platform));
    const std::string sdkKey = Text(MediationKey);
    return {
        .PlacementId = {placement},
        .APIToken = Text(ApiToken),
        .AppKey = Text(AppKey(platform)),
        .NetworkAppId = Text(NetworkAppId(platform)),
        .MediationSdkKey = sdkKey,
        .Parameter = {{"source_" + placement, "AppLovin"},
                      {"app_id_" + placement, sdkKey},
                      {"adunit_id_" + placement, Text(RewardUnit(platform))}},
    };
}

}  // namespace

PlatformInfo PlatformInfo::Android() {
    return Read("android");
}

PlatformInfo PlatformInfo::IOS() {
    PlatformInfo info = Read("ios");
    // Added after Read, since the name needs the finished placement id; the value is the format
    // code as text, "3".
    info.Parameter.emplace_back("adtype_" + info.PlacementId.RewardVideo, std::to_string(RewardVideoFormat));
    return info;
}

}  // namespace game::AdConstant
