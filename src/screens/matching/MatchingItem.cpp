/*
 * Fills a participant's entry from its data, and tells the user from the robots by id alone.
 */
#include "screens/matching/MatchingItem.h"

#include "core/assets/AssetPathUtil.h"
#include "core/assets/ImageAssetExtension.h"
#include "core/utils/Tools.h"
#include "data/profile/PlayerInfoManager.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace game {

void MatchingItem::SetPlayerInfo(const PlayerInfo& playerInfo) {
    const bool isUser = playerInfo.Id == PlayerInfoManager::Instance().Player().Id;
    // The flag is the index: false takes element 0, the robot's frame, and true element 1, so the
    // order of the array matters.
    uiFrame->sprite = frameSprites[isUser];
    uiArrow->SetActive(isUser);
    uiPlayerName->style.color = isUser ? Tools::GetColor("#22E822") : colors::White;
    uiPlayerName->SetText(playerInfo.NickName);
    ImageAssetExtension::SetSprite(uiAvatar, AssetPathUtil::GetRoleFullPic(playerInfo.RoleId));
}

}  // namespace game
