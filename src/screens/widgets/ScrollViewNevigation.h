#pragma once

#include "core/Prelude.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace engine {
class Rect;
class ScrollView;
}  // namespace engine

namespace game {

// Turns a horizontal scroll view into pages: when a drag ends, its last movement decides whether the page turns.
class ScrollViewNevigation : public Component, public DragHandler {
public:
    // Selects page 0 without moving the content. `onPageSelected` hears every selection, also of the same page.
    void Init(int pageCount, float width, float gap, Callback<int> onPageSelected);
    // The page is not checked.
    void ScrollToPage(int page, bool smooth);
    void MoveToClosest(bool moveRight);
    // Scrolls so that the item comes to the middle of the viewport.
    void Nevigate(const Rect& item);
    int CurrentIndex() const { return curIndex; }

    // Init fills those that are empty: with its own scroll view, "Viewport" and "Viewport/Content".
    Handle<ScrollView> scrollRect;
    Handle<Rect> viewport, content;

private:
    void OnDrag(const PointerEvent& event) override { dragDelta = event.delta.x; }
    void OnEndDrag(const PointerEvent&) override;
    // Moves the content and nothing else.
    void Nevigate(int index, bool smooth);
    // The middle of the rectangle, in the world.
    static Vec2 ConvertLocalPosToWorldPos(const Rect& rect);

    float startContenX = 0;
    float dragDelta = 0;
    int curIndex = 0;
    int MaxIndex = 0;
    float itemWidth = 0;
    float spacing = 0;
    Callback<int> _onPageSelected;
};

}  // namespace game
