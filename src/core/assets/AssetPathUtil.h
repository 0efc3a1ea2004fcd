#pragma once

#include "engine/render/PictureAsk.h"

// The keys of the game's numbered pictures, each made by a declared ask whose values are the rows that number them.
namespace game::AssetPathUtil {

using Picture = engine::Asked<engine::PictureAsk>;

Picture GetRoleFullPic(int roleId);
Picture GetMainRoleAvatar(int roleId);
Picture GetRoleAvatar(int roleId);
Picture GetMonsterIcon(int monsterId);
Picture GetMapIcon(int mapId);
Picture GetDoorIcon(int level);
Picture GetGunIcon(int level);
Picture GetGeneratorIcon(int level);
Picture GetRocketGun(int level);
Picture GetMiningIcon(int buildingId);
Picture GetPropIcon(int buildingId);
Picture GetMineIcon(int level);
Picture GetMineMapIcon(int level);
// By the number of a TalentAttributeType; none for any other.
std::optional<Picture> GetTalentTagIcon(int type);

}  // namespace game::AssetPathUtil
