#pragma once

#include "core/Prelude.h"
#include "engine/ui/Widget.h"

namespace engine {
class CanvasGroup;
class ScrollView;
}  // namespace engine

namespace game {

enum class ScrollRect_Direction : std::uint8_t { Horizontal = 0, Vertical = 1 };
// Which point of a cell its position names.
enum class Item_Piot : std::uint8_t { LeftUp = 0, Center = 1 };

// Shows a long list or grid on the scroll view of its object with only as many cells as can be seen. A cell that
// scrolls out is kept for the next position that scrolls in, and is named "<template>_<index>" while it is in use.
class CircularScrollRect : public Widget {
public:
    // Fills a cell for a list index, from 0.
    using FillCell = Callback<SceneObject&, int>;

    // A later call only replaces the callback.
    void Init(FillCell callBack);
    // Lays out `num` positions and fills those in view. Another count than before scrolls back to the start.
    void ShowAndUpdateList(int num);
    // These fill cells in view again; `index` counts from 1.
    void UpdateList();
    void UpdateCell(int index);
    // Destroys all cells and scrolls back to the start.
    void ClearScrollRectAllItem();
    // Reads the size of the list's own rectangle again.
    void UpdateSize();
    void DisposeAll() { m_itemUpdateCallBack = nullptr; }

    // Cells across the list.
    int m_Row = 1;
    float m_Spacing = 0;
    // What cells are copied from. It lies outside the content.
    Handle<SceneObject> m_ItemObj;
    ScrollRect_Direction m_Direction = ScrollRect_Direction::Horizontal;
    Item_Piot m_ItemPivot = Item_Piot::LeftUp;
    // Optional hints that there is more.
    Handle<CanvasGroup> m_PointingFirstArrow, m_PointingLastArrow;
    // A new layout keeps no cell of the old one.
    bool m_IsClearList = false;

private:
    struct ItemInfo {
        Vec2 pos{0, 0};
        Handle<SceneObject> obj;
    };

    // 0 for a horizontal list, 1 for a vertical one.
    int Axis() const { return static_cast<int>(m_Direction); }
    Vec2 ItemSize() const { return {m_ItemObj_Width, m_ItemObj_Height}; }
    // Along the list, before it is raised to the window's.
    float ContentLength() const;
    void FindAndInitField();
    void CheckAnchor(Rect& rect) const;
    void ShapeCell(Rect& cell) const;
    void CalcContentSize(int num);
    void CalcAllItemInfo(int num);
    void ScrollToStart();
    Vec2 PositionOf(int index) const;
    bool IsOutRange(Vec2 position) const;
    void NoteShown(int index);
    void ShowCell(int index);
    void ScrollRectListener(Vec2) { UpdateCheck(); }
    void UpdateCheck();
    void ShowAndHideArrowListener();
    void ImplementActionMethod(SceneObject& cell);
    SceneObject& GetPoolObj();
    void EnterPoolsObj(ItemInfo& info);

    std::string m_ItemName;
    Handle<Rect> m_RTrans;
    Handle<ScrollView> m_ScrollRect;
    Handle<Rect> m_Content_RTrans;
    float m_Content_Width = 0, m_Content_Height = 0;
    float m_ItemObj_Width = 0, m_ItemObj_Height = 0;
    float m_PlaneWidth = 0, m_PlaneHeight = 0;
    bool m_IsInit = false;
    bool m_IsFirstShowList = false;  // A layout is showing.
    std::vector<Handle<SceneObject>> poolObj;
    std::vector<ItemInfo> m_ItemInfos;
    int m_MaxCount = -1;
    // The first and last positions that the last layout gave a cell, or -1.
    int m_MinIndex = -1, m_MaxIndex = -1;
    FillCell m_itemUpdateCallBack;
    int _currentIndex = -1;  // The index last filled.
};

}  // namespace game
