/*
 * Turns a scroll view into pages that snap into place. A drag's end either turns one page through
 * MoveToClosest and ScrollToPage, which report the page, or slides back to the current one. A
 * second Nevigate brings a given item to the middle of the viewport instead, leaving curIndex
 * alone.
 */
#include "screens/widgets/ScrollViewNevigation.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/ScrollView.h"

namespace game {
namespace {

constexpr float MoveSeconds = 0.8f;
// A drag that ends slower than this, in pixels a frame, keeps the page.
constexpr float TurningDelta = 1;

}  // namespace

void ScrollViewNevigation::Init(int pageCount, float width, float gap, Callback<int> onPageSelected) {
    _onPageSelected = std::move(onPageSelected);
    itemWidth = width;
    spacing = gap;
    curIndex = 0;
    // Holds the count, so the last page is MaxIndex - 1.
    MaxIndex = pageCount;
    if (!scrollRect) scrollRect = Object().Get<ScrollView>();
    if (!viewport) viewport = Object().Find("Viewport")->Get<Rect>();
    if (!content) content = Object().Find("Viewport/Content")->Get<Rect>();
    startContenX = content->Object().LocalPosition().x;
    // Page 0 is reported at once, but the content is not moved.
    _onPageSelected(0);
}

void ScrollViewNevigation::ScrollToPage(int page, bool smooth) {
    curIndex = page;
    _onPageSelected(page);
    Nevigate(page, smooth);
}

void ScrollViewNevigation::MoveToClosest(bool moveRight) {
    // With 3 pages, a move right from page 2 stays at 2 and a move left from 0 stays at 0. The
    // outer max also yields 0 when there are no pages. The page is reported even when it has not
    // changed.
    ScrollToPage(std::max(moveRight ? std::min(curIndex + 1, MaxIndex - 1) : curIndex - 1, 0), true);
}

void ScrollViewNevigation::OnEndDrag(const PointerEvent&) {
    if (!content) return;
    // A drag to the left has a negative delta and leads to the next page.
    if (std::abs(dragDelta) > TurningDelta) return MoveToClosest(dragDelta < 0);
    Nevigate(curIndex, true);
}

void ScrollViewNevigation::Nevigate(int index, bool smooth) {
    SceneObject& pages = content->Object();
    // Pages 600 wide with a gap of 20 put page 2 at -1240 when startContenX is 0.
    const float x = -index * (itemWidth + spacing) - startContenX;
    if (!smooth) return pages.SetLocalPosition({x, pages.LocalPosition().y});
    Tweens::LocalMoveX(pages, x, MoveSeconds).Eased(Easing::OutBack);
}

void ScrollViewNevigation::Nevigate(const Rect& item) {
    const Vec2 apart = ConvertLocalPosToWorldPos(*viewport) - ConvertLocalPosToWorldPos(item);
    const Vec2 distance = scrollRect->Object().ToWorld().Inverse().Direction(apart);
    const Vec2 travel = content->Size() - viewport->Size();
    Vec2 target = scrollRect->NormalizedPosition();
    for (const int axis : {0, 1}) {
        // Dividing by the overhang turns a distance into a share of the scroll range: an item 100
        // to the right of the middle with an overhang of 400 adds 0.25. An axis without overhang
        // is left alone, which also avoids a division by zero.
        if (travel[axis] > 0) target[axis] = Clamp01(target[axis] - distance[axis] / travel[axis]);
    }
    Tweens::To(
        scrollRect, [view = scrollRect] { return view->NormalizedPosition(); },
        [view = scrollRect](Vec2 position) { view->SetNormalizedPosition(position); }, target, MoveSeconds);
}

Vec2 ScrollViewNevigation::ConvertLocalPosToWorldPos(const Rect& rect) {
    const SceneObject& object = rect.Object();
    // The pivot need not be the centre: with pivot (0, 1) and size 100 by 40 this adds (50, -20).
    const Vec2 middle = object.LocalPosition() + (Vec2(0.5f) - rect.Pivot()) * rect.Size();
    const Handle<SceneObject> parent = object.Parent();
    return parent ? parent->ToWorld().Point(middle) : middle;
}

}  // namespace game
