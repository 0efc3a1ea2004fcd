/*
 * Fits an entry to its monster: the id alone decides the size, which the root, the picture and the
 * mask all follow.
 */
#include "screens/matching/MonsterItem.h"

#include "core/assets/AssetPathUtil.h"
#include "core/assets/ImageAssetExtension.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Image.h"

namespace game {
namespace {

constexpr float MaskShare = 0.8f;

// Soldiers have ids above 200, bosses above 100.
float SizeOf(int monsterId) {
    // The higher limit is tested first: 201 gives 150, 101 to 200 give 300, and 100 or less gives
    // an entry of no size.
    return monsterId > 200 ? 150 : monsterId > 100 ? 300 : 0;
}

}  // namespace

void MonsterItem::OnCreate() {
    _rectTransform = Rect::Of(Object());
}

void MonsterItem::SetMonsterId(int monsterId, bool isNew) {
    const Vec2 size(SizeOf(monsterId));
    _rectTransform->SetSize(size);
    ImageAssetExtension::SetSprite(uiMonster, AssetPathUtil::GetMonsterIcon(monsterId));
    uiMonster->GetRect().SetSize(size);
    uiMask->GetRect().SetSize(size * MaskShare);
    uiTag->SetActive(isNew);
}

}  // namespace game
