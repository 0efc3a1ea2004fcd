#include "core/assets/AssetPathUtil.h"

#include <fmt/format.h>

#include <array>

namespace game::AssetPathUtil {
namespace {

template <class Ending>
std::string Picture(std::string_view stem, Ending ending) {
    return fmt::format("Assets/Asset/{}{}.png", stem, ending);
}

}  // namespace

std::string GetRoleFullPic(int roleId) {
    return Picture("Menu/Sprites/UICharacter/Role/Full/full_", roleId);
}
std::string GetMainRoleAvatar(int roleId) {
    return Picture("Menu/Sprites/UICharacter/Role/Avatar/avatar_main_", roleId);
}
std::string GetRoleAvatar(int roleId) {
    return Picture("Menu/Sprites/UICharacter/Role/Avatar/avatar_", roleId);
}
std::string GetMonsterIcon(int monsterId) {
    return Picture("Menu/Sprites/UICharacter/Monster/monster_", monsterId);
}
std::string GetMapIcon(int mapId) {
    return Picture("Menu/Sprites/UIMap/map_", mapId);
}
std::string GetDoorIcon(int level) {
    return Picture("ComnRes/Building/Door/door_", level);
}
std::string GetGunIcon(int level) {
    return Picture("ComnRes/Building/Gun/gun_", level);
}
std::string GetGeneratorIcon(int level) {
    return Picture("ComnRes/Building/Generator/generator_", level);
}
std::string GetRocketGun(int level) {
    return Picture("ComnRes/Building/RocketGun/rocketGun_", level);
}
std::string GetMiningIcon(int buildingId) {
    return Picture("ComnRes/Building/Mining/mining_", buildingId);
}
std::string GetPropIcon(int buildingId) {
    return Picture("ComnRes/Building/Props/props_", buildingId);
}
std::string GetMineIcon(int level) {
    return Picture("ComnRes/Building/Dig/mine_ui_", level);
}
std::string GetMineMapIcon(int level) {
    return Picture("ComnRes/Building/Dig/mine_map_", level);
}

std::string GetTalentTagIcon(int type) {
    constexpr std::array tags{"upgrade_icon", "add_hp_icon", "reduce_harm_icon", "restore_hp_icon",
                              "digging_upgrade_speed"};
    return type >= 0 && type < std::ssize(tags) ? Picture("Menu/Sprites/UITalent/", tags[type]) : "";
}

}  // namespace game::AssetPathUtil
