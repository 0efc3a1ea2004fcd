/*
 * Draws a row of the talent tree from its data and from what the player has bought.
 * SetTalentItemData fills the pictures and tap areas, has UpdateUI set what depends on progress,
 * and then trims the tracks at the ends of the tree. UpdateUI reads the managers anew, so it can
 * also be called alone when gems, level or purchases change. A row without data becomes the cap.
 */
#include "screens/menu/talents/TalentItem.h"

#include "core/assets/AssetPathUtil.h"
#include "core/assets/ImageAssetExtension.h"
#include "core/ui/ClickListener.h"
#include "data/DataManager.h"
#include "data/profile/PlayerInfoManager.h"
#include "data/profile/TalentInfoManager.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace game {
namespace {

constexpr int FirstNormalId = 1;
constexpr int FirstHighId = 1000;

// Greys a talent that is not bought, and marks it when it can be.
void ShowState(const TalentItem::Side& side, const TalentInfo& talent, const TalentInfo& lastBought) {
    const PlayerInfo& player = PlayerInfoManager::Instance().Player();
    for (const auto& image : {side.uiDeviceImage, side.uiBgImage, side.uiTagImage}) {
        // Ids grow along a track, so one comparison tells what is bought: after talent 4, talents
        // 1 to 4 keep their colours and 5 is grey.
        image->SetGrey(lastBought.Id < talent.Id);
    }
    // Only the next talent in line can be marked, and only with both the level and the gems for
    // it: at a price of 50, 49 gems are not enough.
    side.uiReminder->SetActive(talent.Id == lastBought.NextId && player.playerLevel >= talent.LevelId &&
                               player.Gem >= talent.Price);
}

}  // namespace

TalentItem::Side TalentItem::Left() const {
    return {uiDeviceImageLeft, uiBgImageLeft, uiTagImageLeft, uiLineTopLeft, uiLineBottomLeft, uiReminderLeft};
}

TalentItem::Side TalentItem::Right() const {
    return {uiDeviceImageRight, uiBgImageRight, uiTagImageRight, uiLineTopRight, uiLineBottomRight, uiReminderRight};
}

void TalentItem::SetTalentItemData(const std::optional<TalentItemData>& data) {
    _talentItemData = data;
    if (!data) return ShowAsCap();
    // UpdateUI and TrimTracks compare with these ids, so they are fetched before either runs.
    _flNormalId = DataManager::Instance().GetNormalTalentFLId();
    Fill(Left(), data->TalentLeft, &TalentItem::OnLeftClick);
    uiLevelNum->SetText(std::to_string(data->TalentLeft.LevelId));
    uiDeviceImageRight->Object().Parent()->SetActive(data->TalentRight.has_value());
    if (data->TalentRight) Fill(Right(), *data->TalentRight, &TalentItem::OnRightClick);
    UpdateUI();
    TrimTracks();
}

void TalentItem::ShowAsCap() {
    // Everything is hidden first, and the shades are then turned on again while normal talents
    // remain to be bought.
    for (const Handle<SceneObject>& child : Object().Children()) child->SetActive(false);
    const bool shaded = !TalentInfoManager::Instance().IsAllNormalTalentUnlocked();
    uiBgTop->SetActive(shaded);
    uiBgBottom->SetActive(shaded);
}

void TalentItem::Fill(const Side& side, const TalentInfo& talent, Callback<> TalentItem::*onClick) {
    const auto tower = static_cast<TowerType>(talent.BuildingId);
    ImageAssetExtension::SetSpriteIfAny(side.uiDeviceImage, DataManager::Instance().GetIconPath(tower, 1));
    ImageAssetExtension::SetSpriteIfAny(side.uiTagImage,
                                        AssetPathUtil::GetTalentTagIcon(static_cast<int>(talent.AttributeType)));
    const Handle<SceneObject> tapArea = side.uiDeviceImage->Object().Parent();
    tapArea->name = fmt::format("Talent{}", talent.Id);
    // The member pointer is followed at the tap, so a handler assigned after the row was filled is
    // still the one that runs.
    ClickListener::Get(tapArea).onClick = {this, [this, onClick] { (this->*onClick)(); }};
}

void TalentItem::TrimTracks() {
    const TalentInfo& normal = _talentItemData->TalentLeft;
    // The tree grows upwards: the first normal talent has no track below it, and the last has none
    // above on either side.
    if (normal.Id == _flNormalId.first) {
        uiLineBottomLeft->SetActive(false);
    } else if (normal.Id == _flNormalId.second) {
        uiLineTopLeft->SetActive(false);
        uiLineTopRight->SetActive(false);
    }
    const std::optional<TalentInfo> firstHigh = DataManager::Instance().GetFirstHighTalent();
    // The right track starts at the first high talent and runs on past rows that have none. If
    // that talent is at level 5, a row of level 6 keeps its right track, a row of level 5 with a
    // high talent keeps only the upper part, and a row of level 3 keeps neither.
    if (firstHigh && firstHigh->LevelId < normal.LevelId) return;
    if (!_talentItemData->TalentRight) uiLineTopRight->SetActive(false);
    uiLineBottomRight->SetActive(false);
}

void TalentItem::UpdateUI() {
    if (!_talentItemData) return ShowAsCap();
    const TalentInfoManager& talents = TalentInfoManager::Instance();
    const auto& [normal, high, isLastOfLevel] = *_talentItemData;
    const int level = PlayerInfoManager::Instance().Player().playerLevel;
    // With nothing bought, the id 0 lies below every talent, so all count as locked and
    // FirstNormalId is the next to buy.
    const TalentInfo lastNormal = talents.GetLastNormalTalentInfo().value_or(TalentInfo{0, FirstNormalId});
    const bool locked = lastNormal.Id < normal.Id;
    const bool boughtLast = lastNormal.Id == normal.Id;
    const bool isTheStart = normal.Id == _flNormalId.first && lastNormal.Id == 0;

    // The middle line shows on the last talent bought, on the first row while nothing is bought,
    // and on the last row of the player's current level.
    uiLineMiddle->SetActive(boughtLast || isTheStart || (level == normal.LevelId && isLastOfLevel));
    // The shade begins halfway up the last row bought: after talent 4, row 3 is clear, row 4 has
    // only its top shaded and row 5 both halves. Once all normal talents are bought, the top of
    // the last row clears too.
    uiBgTop->SetActive(boughtLast ? !talents.IsAllNormalTalentUnlocked() : locked);
    uiBgBottom->SetActive(locked && !isTheStart);
    uiLevelNum->Object().Parent()->SetActive(isLastOfLevel);
    uiLevelNumBg->SetGrey(level < normal.LevelId);
    ShowState(Left(), normal, lastNormal);
    // High talents are bought in an order of their own, so the right side is measured against the
    // last high talent, not the last normal one.
    if (high) ShowState(Right(), *high, talents.GetLastHighTalentInfo().value_or(TalentInfo{0, FirstHighId}));
}

Vec2 TalentItem::GetLeftImgPosition() const {
    return uiDeviceImageLeft->Position();
}

Vec2 TalentItem::GetRightImgPosition() const {
    return uiDeviceImageRight->Position();
}

}  // namespace game
