#pragma once

#include <string>
#include <utility>
#include <vector>

// The names and ids that the ads and their analytics share with the outside.

namespace game::AdConstant {

// Where an ad button stands.
namespace AdScene {
inline constexpr const char* RepairDoor = "scene_repair_door";
inline constexpr const char* GameOverMoreRewards = "scene_game_over_more_rewards";
inline constexpr const char* DeviceUpgradeDig = "scene_device_upgrade_dig";
inline constexpr const char* DeviceUpgradeDoor = "scene_device_upgrade_door";
inline constexpr const char* StoreAddGems = "scene_store_add_gems";
inline constexpr const char* AirDropRewards = "scene_air_drop_rewards";
}  // namespace AdScene

namespace EventName {
inline constexpr const char* RewardBtnShow = "reward_btn_show";
inline constexpr const char* RewardBtnClick = "reward_btn_click";
inline constexpr const char* RewardAdShow = "reward_ad_show";
inline constexpr const char* RewardAdComplete = "reward_ad_complete";
}  // namespace EventName

namespace ParamKey {
inline constexpr const char* AdReady = "ad_ready";
inline constexpr const char* Scene = "scene";
inline constexpr const char* PlId = "pl_id";
inline constexpr const char* Format = "format";
}  // namespace ParamKey

// The ad network's code for a rewarded video.
inline constexpr int RewardVideoFormat = 3;

// One phone platform's ids at the ad network, from the settings.
struct PlatformInfo {
    struct {
        std::string RewardVideo;
    } PlacementId;
    std::string APIToken;
    std::string AppKey;
    std::string NetworkAppId;
    std::string MediationSdkKey;
    // The remote-configuration defaults of the rewarded video's placement.
    std::vector<std::pair<std::string, std::string>> Parameter;

    static PlatformInfo Android();
    static PlatformInfo IOS();
};

}  // namespace game::AdConstant
