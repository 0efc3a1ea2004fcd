#pragma once

#include <string>

// The keys of the game's numbered pictures.
namespace game::AssetPathUtil {

std::string GetRoleFullPic(int roleId);
std::string GetMainRoleAvatar(int roleId);
std::string GetRoleAvatar(int roleId);
std::string GetMonsterIcon(int monsterId);
std::string GetMapIcon(int mapId);
std::string GetDoorIcon(int level);
std::string GetGunIcon(int level);
std::string GetGeneratorIcon(int level);
std::string GetRocketGun(int level);
std::string GetMiningIcon(int buildingId);
std::string GetPropIcon(int buildingId);
std::string GetMineIcon(int level);
std::string GetMineMapIcon(int level);
// By the number of a TalentAttributeType; empty for any other.
std::string GetTalentTagIcon(int type);

}  // namespace game::AssetPathUtil
