/*
 * Adds up the heights of a list's first rows with the padding and the gaps, and gives the sum to
 * the layout element as its preferred height.
 */
#include "screens/devices/QuvScrollView.h"

#include "engine/ui/Rect.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/ScrollView.h"

namespace game {

void QuvScrollView::OnCreate() {
    _uiScrollRect = Object().Get<ScrollView>();
    _verticalLayoutGroup = _uiScrollRect->content->Object().Get<LayoutGroup>();
    _layoutElement = Object().Get<LayoutElement>();
}

void QuvScrollView::InitHeight() {
    const SceneObject& list = _uiScrollRect->content->Object();
    const LayoutGroup& column = *_verticalLayoutGroup;
    const int shown = std::min(maxCount, list.ChildCount());
    // Between n rows lie n - 1 gaps: 4 rows of 100 with spacing 10 and padding 20 at both ends
    // give 40 + 30 + 400 = 470.
    float height = column.padding.top + column.padding.bottom + column.spacing * (shown - 1);
    for (int i = 0; i < shown; ++i) {
        const float row = Rect::Of(list.ChildAt(i)).Height();
        Log::Info(fmt::format("{}---------=]====----------", row));
        height += row;
    }
    _layoutElement->preferredHeight = height;
}

}  // namespace game
