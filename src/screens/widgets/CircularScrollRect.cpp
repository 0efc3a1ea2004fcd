/*
 * Lays out a list or grid of which only the positions in view hold a cell. ShowAndUpdateList works
 * out a position for every index, and each scroll then runs UpdateCheck, which moves cells between
 * the positions and poolObj. Init must have succeeded first, or ShowAndUpdateList does nothing.
 * The callback given to Init fills a cell whenever it is shown or refreshed.
 */
#include "screens/widgets/CircularScrollRect.h"

#include "core/debug/Debugger.h"
#include "core/utils/Tools.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/ScrollView.h"

namespace game {
namespace {

constexpr Vec2 TopLeft{0, 1};
// Content that sticks out by less than this needs no arrows.
constexpr float LeastOverhang = 10;
constexpr float NearFirst = 0.9f, NearLast = 0.1f;

}  // namespace

void CircularScrollRect::Init(FillCell callBack) {
    m_itemUpdateCallBack = std::move(callBack);
    // Without a template the set-up stops early and m_IsInit stays false, so a later Init tries
    // again.
    if (!m_IsInit) FindAndInitField();
}

void CircularScrollRect::FindAndInitField() {
    m_ScrollRect = Object().Get<ScrollView>();
    m_RTrans = GetRect();
    UpdateSize();
    m_Content_RTrans = m_ScrollRect->content;
    m_Content_Width = m_Content_RTrans->Size().x;
    m_Content_Height = m_Content_RTrans->Size().y;
    // Cell positions count from the content's top left corner, and IsOutRange relies on that when
    // it adds the content's own position.
    m_Content_RTrans->SetPivot(TopLeft);
    CheckAnchor(*m_Content_RTrans);
    if (!m_ItemObj) return Debugger::LogError("必须为item赋值");

    m_ItemName = m_ItemObj->name;
    Rect& model = Rect::Of(*m_ItemObj);
    ShapeCell(model);
    m_ItemObj_Width = model.Size().x;
    m_ItemObj_Height = model.Size().y;

    // Drops every listener on the scroll view, including those added elsewhere, so other code must
    // add its own after Init.
    m_ScrollRect->onValueChanged.Clear();
    m_ScrollRect->onValueChanged.Add({this, &CircularScrollRect::ScrollRectListener});
    if (m_PointingFirstArrow && m_PointingLastArrow) {
        m_ScrollRect->onValueChanged.Add({this, [this](Vec2) { ShowAndHideArrowListener(); }});
    }
    m_IsInit = true;
}

void CircularScrollRect::UpdateSize() {
    m_PlaneWidth = m_RTrans->Size().x;
    m_PlaneHeight = m_RTrans->Size().y;
}

float CircularScrollRect::ContentLength() const {
    return m_Direction == ScrollRect_Direction::Vertical ? m_Content_Height : m_Content_Width;
}

// Anchors already at the top left are kept. Others are stretched across the list: along the top
// edge when it is vertical, along the left edge when it is horizontal.
void CircularScrollRect::CheckAnchor(Rect& rect) const {
    if (rect.AnchorMin() == TopLeft && rect.AnchorMax() == TopLeft) return;
    m_Direction == ScrollRect_Direction::Vertical ? rect.SetAnchors(TopLeft, {1, 1}) : rect.SetAnchors({0, 0}, TopLeft);
}

void CircularScrollRect::ShapeCell(Rect& cell) const {
    cell.SetPivot(m_ItemPivot == Item_Piot::Center ? Vec2(0.5f) : TopLeft);
    CheckAnchor(cell);
    cell.SetAnchoredPosition({0, 0});
}

void CircularScrollRect::CalcContentSize(int num) {
    // Rounds up, so a partly filled line counts in full: 10 cells with m_Row 3 make 4 lines, and
    // with cells of 100 and a spacing of 10 the length is 440. m_Row must be at least 1.
    const int lines = (num + m_Row - 1) / m_Row;
    const float length = (m_Spacing + ItemSize()[Axis()]) * lines;
    const bool vertical = m_Direction == ScrollRect_Direction::Vertical;
    (vertical ? m_Content_Height : m_Content_Width) = length;
    (vertical ? m_Content_Width : m_Content_Height) = m_Content_RTrans->Size()[1 - Axis()];
    // The content is never shorter than the window, but the unraised length stays in the fields,
    // where the arrows' check needs it.
    m_Content_RTrans->SetLength(Axis(), std::max(length, GetRect().Size()[Axis()]));
    // m_MaxCount still holds the previous count here. The scroll must happen before the cells are
    // laid out, as their visibility depends on the content's position.
    if (num != m_MaxCount) ScrollToStart();
}

void CircularScrollRect::ScrollToStart() {
    Vec2 position = m_Content_RTrans->AnchoredPosition();
    position[Axis()] = 0;
    m_Content_RTrans->SetAnchoredPosition(position);
}

Vec2 CircularScrollRect::PositionOf(int index) const {
    const int line = index / m_Row, across = index % m_Row;
    const Vec2 pitch = ItemSize() + m_Spacing;
    Vec2 fromTopLeft = m_Direction == ScrollRect_Direction::Vertical
                           ? Vec2{across * pitch.x, line * pitch.y}
                           : Vec2{line * pitch.x + m_Spacing / 2, across * pitch.y};
    if (m_ItemPivot == Item_Piot::Center) fromTopLeft += ItemSize() / 2.0f;
    return {fromTopLeft.x, -fromTopLeft.y};
}

// Tells whether a cell is out of view along the list. For a vertical list with a top left pivot
// and cells of 100, the cell at -220 is seen at 80 after a scroll of 300, so its lower 20 still
// show. After 330 it is at 110, beyond its own height, and out.
bool CircularScrollRect::IsOutRange(Vec2 position) const {
    const float seenAt = (position + m_Content_RTrans->AnchoredPosition())[Axis()];
    const float cell = ItemSize()[Axis()], window = GetRect().Size()[Axis()];
    const bool centered = m_ItemPivot == Item_Piot::Center;
    const float half = centered ? cell / 2 : 0;
    if (m_Direction == ScrollRect_Direction::Horizontal) return seenAt + half < -cell || seenAt - half > window;
    return seenAt + half > (centered ? window : cell) || seenAt + half < -window;
}

void CircularScrollRect::ShowAndUpdateList(int num) {
    if (!m_IsInit) return;
    CalcAllItemInfo(num);
    ShowAndHideArrowListener();
}

void CircularScrollRect::CalcAllItemInfo(int num) {
    m_MinIndex = m_MaxIndex = -1;
    CalcContentSize(num);
    // The positions that both layouts have keep their cells.
    int kept = 0;
    // Going from 10 positions to 6 keeps the first 6, unless m_IsClearList asks for a fresh start.
    if (m_IsFirstShowList) kept = m_IsClearList ? 0 : std::min<int>(num, std::ssize(m_ItemInfos));
    // Cells of dropped positions must reach the pool before the resize discards their handles, or
    // they would stay visible with no owner.
    for (int index = kept; index < std::ssize(m_ItemInfos); ++index) EnterPoolsObj(m_ItemInfos[index]);
    m_ItemInfos.resize(num);
    for (int index = 0; index < num; ++index) {
        ItemInfo& info = m_ItemInfos[index];
        // Kept positions are not worked out again, so a change of m_Row or m_Spacing takes full
        // effect only with m_IsClearList set or after ClearScrollRectAllItem.
        if (index >= kept) info.pos = PositionOf(index);
        if (IsOutRange(info.pos)) {
            EnterPoolsObj(info);
            continue;
        }
        NoteShown(index);
        ShowCell(index);
    }
    m_IsFirstShowList = true;
    m_MaxCount = num;
}

void CircularScrollRect::NoteShown(int index) {
    if (m_MinIndex == -1) m_MinIndex = index;
    m_MaxIndex = index;
}

void CircularScrollRect::ShowCell(int index) {
    ItemInfo& info = m_ItemInfos[index];
    if (!info.obj) info.obj = GetPoolObj();
    SceneObject& cell = *info.obj;
    Rect::Of(cell).SetAnchoredPosition(info.pos);
    // The name has to be set before the callback step, which reads the index back out of it.
    cell.name = fmt::format("{}_{}", m_ItemName, index);
    cell.SetActive(true);
    ImplementActionMethod(cell);
}

// Recovers the index from the name: a template "Cell" and a cell "Cell_12" give 12. The callback
// must therefore leave the cell's name alone, as std::stoi throws when no number is left.
void CircularScrollRect::ImplementActionMethod(SceneObject& cell) {
    if (!m_itemUpdateCallBack) return;
    const std::string prefix = m_ItemName + "_";
    std::string rest = cell.name;
    if (rest.starts_with(prefix)) rest.erase(0, prefix.size());
    _currentIndex = std::stoi(rest);
    m_itemUpdateCallBack(cell, _currentIndex);
}

// Cells that stay in view are not filled again. Positions are visited in ascending order, so on a
// scroll back an early one may need a cell before a later one gives its own up, and GetPoolObj
// then makes a copy.
void CircularScrollRect::UpdateCheck() {
    for (int index = 0; index < std::ssize(m_ItemInfos); ++index) {
        ItemInfo& info = m_ItemInfos[index];
        if (IsOutRange(info.pos)) {
            EnterPoolsObj(info);
        } else if (!info.obj) {
            ShowCell(index);
        }
    }
}

void CircularScrollRect::UpdateList() {
    for (int index = 1; index <= std::ssize(m_ItemInfos); ++index) UpdateCell(index);
}

void CircularScrollRect::UpdateCell(int index) {
    if (index < 1 || index > std::ssize(m_ItemInfos)) return;
    const ItemInfo& info = m_ItemInfos[index - 1];
    // Positions out of view are skipped, since ShowCell fills them when they scroll in.
    if (info.obj && !IsOutRange(info.pos)) ImplementActionMethod(*info.obj);
}

void CircularScrollRect::ShowAndHideArrowListener() {
    const bool scrolls = ContentLength() - GetRect().Size()[Axis()] >= LeastOverhang;
    const float position = m_ScrollRect->NormalizedPosition()[Axis()];
    // Halfway through a list that overhangs enough, both hints show. Past either threshold only
    // one remains.
    Tools::SetCanvasGroup(m_PointingFirstArrow, scrolls && position < NearFirst);
    Tools::SetCanvasGroup(m_PointingLastArrow, scrolls && position > NearLast);
}

SceneObject& CircularScrollRect::GetPoolObj() {
    Handle<SceneObject> cell;
    // Pooled handles whose object is gone are thrown away until a live one turns up, and that one
    // leaves the pool too.
    for (; !cell && !poolObj.empty(); poolObj.pop_back()) cell = poolObj.back();
    if (!cell) {
        cell = Scene::Copy(*m_ItemObj, m_Content_RTrans->Object());
        ShapeCell(Rect::Of(*cell));
    }
    cell->SetLocalScale(1);
    return *cell;
}

void CircularScrollRect::EnterPoolsObj(ItemInfo& info) {
    // Emptying the handle first makes a second call harmless, so callers need not check whether
    // the position has a cell, and no cell enters the pool twice.
    const Handle<SceneObject> cell = std::exchange(info.obj, nullptr);
    if (!cell) return;
    poolObj.push_back(cell);
    cell->SetActive(false);
}

void CircularScrollRect::ClearScrollRectAllItem() {
    if (!m_IsInit) return;
    m_IsFirstShowList = false;
    // With the positions forgotten, the scroll back does not bring the cells back.
    for (ItemInfo& info : m_ItemInfos) EnterPoolsObj(info);
    m_ItemInfos.clear();
    // By now the pool holds the cells that were in view as well as the spare ones, so this
    // destroys them all.
    for (const Handle<SceneObject>& cell : std::exchange(poolObj, {})) {
        if (cell) cell->Destroy();
    }
    ScrollToStart();
}

}  // namespace game
