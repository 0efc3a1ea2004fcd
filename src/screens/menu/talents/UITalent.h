#pragma once

#include "data/profile/TalentInfo.h"
#include "engine/tween/Tween.h"
#include "screens/menu/UIMenuBase.h"

namespace engine {
class Rect;
class ScrollView;
}  // namespace engine

namespace game {

class TalentItem;

// The talent page: the tree as a list of rows that grows from the bottom. A tap on a talent centres its row and opens
// its bubble.
class UITalent : public UIMenuBase {
public:
    // Makes all rows anew.
    void Init(Callback<> onFinished = {});
    // The row and its two neighbours.
    void RefreshItem(int index);
    void RefreshAllItem();
    // As near to the centre as the ends of the list allow.
    Tween ScrollToCenter(const Rect& row, int index, int count);
    // The page goes with its menu.
    void Hide() {}

    Handle<SceneObject> itemPref;
    Handle<SceneObject> contentPanel;
    Handle<ScrollView> uiScrollRect;

private:
    void Visible() override;
    void InVisible() override { Log::Info("UITalent InVisible"); }

    void AddRow(const std::optional<TalentItemData>& data);
    Tween CenterRow(int index);
    void OnLeftClick(int index, const TalentInfo& talent);
    void OnRightClick(int index, const TalentInfo& talent);

    std::vector<Handle<TalentItem>> _talentItems;
    // The row that is centred when the page comes into view.
    std::optional<int> _defaultItem;
    int _itemCount = 0;  // The cap row too.
};

}  // namespace game
