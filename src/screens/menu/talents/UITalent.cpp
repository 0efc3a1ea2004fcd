/*
 * Fills the talent page from the talent tables and turns a tap into a scroll followed by a bubble.
 * Init makes the rows from the last of the tree to the first, beneath one cap row without data, so
 * an index counts from the top. The tap handlers, _defaultItem and the scroll sums rely on these
 * indexes, so Init must run before a row is centred and the rows must keep their order.
 */
#include "screens/menu/talents/UITalent.h"

#include "data/DataManager.h"
#include "data/profile/TalentInfoManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/ScrollView.h"
#include "screens/menu/talents/TalentItem.h"
#include "screens/menu/talents/UITalentBubble.h"

namespace game {

// With three tree rows the cap gets index 0, the last tree row 1 and the first 3. If no normal
// talent has been bought, _defaultItem stays empty and Visible does not scroll.
void UITalent::Init(Callback<> onFinished) {
    for (const Handle<SceneObject>& row : contentPanel->Children()) row->Destroy();
    _talentItems.clear();
    _defaultItem.reset();

    const std::vector<TalentItemData> tree = DataManager::Instance().GetAllTalentInfo();
    const std::optional<TalentInfo> lastBought = TalentInfoManager::Instance().GetLastNormalTalentInfo();
    AddRow(std::nullopt);
    for (auto row = tree.rbegin(); row != tree.rend(); ++row) {
        if (lastBought && row->TalentLeft.Id == lastBought->Id) _defaultItem = std::ssize(_talentItems);
        AddRow(*row);
    }
    _itemCount = std::ssize(_talentItems);
    RebuildLayout(*contentPanel);
    onFinished();
}

// The handlers hold their own copy of the data, as the tree is gone once Init returns. They unwrap
// it on the tap, not here, so a row that lacks a talent can still be built.
void UITalent::AddRow(const std::optional<TalentItemData>& data) {
    const int index = std::ssize(_talentItems);
    SceneObject& row = Scene::Copy(*itemPref, contentPanel);
    TalentItem& item = *_talentItems.emplace_back(row.Get<TalentItem>());
    item.SetTalentItemData(data);
    item.OnLeftClick = {this, [=, this] { OnLeftClick(index, data.value().TalentLeft); }};
    item.OnRightClick = {this, [=, this] { OnRightClick(index, data.value().TalentRight.value()); }};
}

void UITalent::OnLeftClick(int index, const TalentInfo& talent) {
    _defaultItem = index;
    const Handle<TalentItem> row = _talentItems.at(index);
    const Callback<> refresh{this, [this, index] { RefreshItem(index); }};
    // The icon's position is read when the scroll has ended, since the row moves until then.
    CenterRow(index).OnComplete(
        {row, [=] { UITalentBubble::Show(talent, row->GetLeftImgPosition(), BobbleType::Left, refresh); }});
}

void UITalent::OnRightClick(int index, const TalentInfo& talent) {
    const Handle<TalentItem> row = _talentItems.at(index);
    // The next talent on the right may be many rows away, so refreshing the neighbours is not
    // enough.
    const Callback<> refresh{this, &UITalent::RefreshAllItem};
    CenterRow(index).OnComplete(
        {row, [=] { UITalentBubble::Show(talent, row->GetRightImgPosition(), BobbleType::Right, refresh); }});
}

void UITalent::RefreshItem(int index) {
    for (int row = std::max(index - 1, 0); row <= index + 1 && row < std::ssize(_talentItems); ++row) {
        _talentItems[row]->UpdateUI();
    }
}

void UITalent::RefreshAllItem() {
    for (const Handle<TalentItem>& item : _talentItems) item->UpdateUI();
}

Tween UITalent::CenterRow(int index) {
    return ScrollToCenter(Rect::Of(_talentItems.at(index)->Object()), index, _itemCount);
}

// With 11 rows of 260 in a window of 1300, travel is 1560. Row 5 has the offset 1300 - 520 = 780,
// which gives 0.5; row 0 clamps to 1, the top, and row 10 to 0. A list that fits its window takes
// 0 and skips the division. The rows must be equally high.
Tween UITalent::ScrollToCenter(const Rect& row, int index, int count) {
    constexpr float Seconds = 0.1f;
    const float window = uiScrollRect->GetRect().Height();
    const float travel = row.Height() * count - window;
    const float offset = row.Height() * index - (window - row.Height()) / 2;
    const float position = travel > 0 ? 1 - Clamp01(offset / travel) : 0;
    return Tweens::To(
        uiScrollRect, [this] { return uiScrollRect->NormalizedPosition().y; },
        [this](float y) {
            uiScrollRect->SetNormalizedPosition({0, y});
        },
        position, Seconds);
}

void UITalent::Visible() {
    RefreshAllItem();
    if (_defaultItem) CenterRow(*_defaultItem);
    Log::Info("UITalent Visible");
}

}  // namespace game
