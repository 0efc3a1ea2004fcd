/*
 * Runs the map page as a row of cards, one for each map and a last one that announces more. Each
 * Init reloads the list and turns to the furthest unlocked map; only the first sets up the
 * scrolling. The scroll rect calls ChangeMap to fill a card, and the navigation calls
 * OnPageSelected to match the name, the unlock condition and the start button to the card it is
 * on.
 */
#include "screens/menu/maps/UIMap.h"

#include "core/ui/ClickListener.h"
#include "data/DataManager.h"
#include "data/profile/MapInfoManager.h"
#include "data/profile/TalentInfoManager.h"
#include "engine/assets/Localization.h"
#include "engine/ui/widgets/Text.h"
#include "screens/matching/UIGameMatching.h"
#include "screens/menu/maps/UIMapItem.h"
#include "screens/widgets/CircularScrollRect.h"
#include "screens/widgets/ScrollViewNevigation.h"
#include "sdk/ads/AdUtils.h"

namespace game {
namespace {

constexpr int EndCardId = -1;
constexpr float StartInterval = 0.5f;

const TermAsk UnlockCondition{"Menu/unlock_condition", 1, "a locked map's card says, with the map to win first"};
const TermAsk MapName{
    "Map/{0}/Name", 0, "names the map on its card", {"the LevelId of each map in LevelValue.csv", [] {
                                                         return FillsOf(DataManager::Instance().GetMapMapIdList());
                                                     }}};

}  // namespace

void UIMap::Init(Callback<> onFinished) {
    InitMapList();
    InitArrowClick();
    ClickListener::Get(startGameBtn, true, StartInterval).onClick = {this, &UIMap::OnStartClick};
    // Needs the list from InitMapList, whose size it passes on, and has to precede the scroll to a
    // page.
    if (times++ <= 0) InitScroll();
    ScrollToUnLockLastIndex();
    onFinished();
}

void UIMap::InitMapList() {
    // The list is replaced, not extended, so the end card is in it once however often Init runs.
    _mapList = MapInfoManager::Instance().GetMapInfoList();
    _mapList.push_back({EndCardId});
}

void UIMap::InitArrowClick() {
    ClickListener::Get(rightArrow).onClick = {this, [this] { viewNevigation->MoveToClosest(true); }};
    ClickListener::Get(leftArrow).onClick = {this, [this] { viewNevigation->MoveToClosest(false); }};
}

void UIMap::InitScroll() {
    const float cardWidth = Rect::Of(uiMapItem->Object()).Width();
    // A card and its gap together are as wide as the page, so one card shows at a time: a page of
    // 1080 and a card of 800 leave a gap of 280.
    const float gap = Rect::Of(Object()).Width() - cardWidth;
    circularScrollRect->m_Spacing = gap;
    circularScrollRect->Init({this, &UIMap::ChangeMap});
    CallAfter(0, {this, [this] { circularScrollRect->ShowAndUpdateList(std::ssize(_mapList)); }});
    viewNevigation->Init(std::ssize(_mapList), cardWidth, gap, {this, &UIMap::OnPageSelected});
}

void UIMap::ScrollToUnLockLastIndex() {
    // Map ids count from 1 and pages from 0, so map 3 is page 2. The clamp turns an id of 0 into
    // page 0 and an id past the list into the end card.
    const int page = MapInfoManager::Instance().GetMaxUnLockMapId() - 1;
    viewNevigation->ScrollToPage(std::clamp<int>(page, 0, std::ssize(_mapList) - 1), true);
}

void UIMap::OnPageSelected(int index) {
    const MapInfo& card = _mapList.at(index);
    const bool isMap = card.Id != EndCardId;
    uiUnLockLimit->SetText(Localization::Format(UnlockCondition, card.UnlockCondition));
    if (isMap) uiTownName->SetText(fmt::format("{}.{}", card.Id, Localization::Get(MapName(card.Id))));
    uiTownName->Object().SetActive(isMap);
    uiUnLockLimit->Object().SetActive(isMap && !card.Unlock);
    startGameBtn->SetActive(isMap && card.Unlock);
}

void UIMap::ChangeMap(SceneObject& cell, int index) {
    const MapInfo& card = _mapList.at(index);
    UIMapItem& item = *cell.Get<UIMapItem>();
    item.ChangeMapStatus(!card.Unlock);
    // Has to follow ChangeMapStatus, which writes the same lock, tint and text and would undo the
    // end card's look.
    if (card.Id == EndCardId) item.SetEndMap();
    // The end card has no icon of its own and borrows that of map 1.
    item.SetMapIcon(card.Id == EndCardId ? 1 : card.Id);
}

void UIMap::OnStartClick() {
    // Relies on OnPageSelected, which shows the start button only on an unlocked map, so the id is
    // not that of the end card.
    const MapInfo& card = _mapList.at(viewNevigation->CurrentIndex());
    AdUtils::Clean();
    UIGameMatching::Show(card.Id);
    const TalentSums talents = TalentInfoManager::Instance().GetTalentAttr();
    for (const auto& [type, sum] : talents.entries) Log::Info(fmt::format("{}========{}", static_cast<int>(type), sum));
}

}  // namespace game
