/*
 * Gives a map card one of three looks: open, locked or coming soon. ChangeMapStatus sets the first
 * two, and SetEndMap lays the third over them, so it is called last.
 */
#include "screens/menu/maps/UIMapItem.h"

#include "core/assets/AssetPathUtil.h"
#include "core/assets/ImageAssetExtension.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace game {
namespace {

const TermAsk LockedLevel{"Menu/lock_level", 0, "a locked map's card shows"};
const TermAsk ComingSoon{"Menu/coming_soon", 0, "the card past the last map shows"};

}  // namespace

void UIMapItem::ChangeMapStatus(bool isLock) {
    uiLock->SetActive(isLock);
    // The tint is set in both cases, so a card that was grey turns white again once its map is
    // unlocked.
    uiMapThumb->color = isLock ? Color{0.5f, 0.5f, 0.5f, 1} : colors::White;
    uiLockText->SetTerm(LockedLevel);
}

void UIMapItem::SetEndMap() {
    uiLock->SetActive(true);
    uiMapThumb->color = colors::Black.WithAlpha(0.6f);
    uiLockText->SetTerm(ComingSoon);
}

void UIMapItem::SetMapIcon(int mapId) {
    ImageAssetExtension::SetSprite(uiMapThumb, AssetPathUtil::GetMapIcon(mapId));
}

}  // namespace game
