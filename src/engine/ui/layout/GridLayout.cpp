/*
 * Places the items in rows of equal cells, one axis at a time, after a size fitter may have sized
 * the grid from PreferredLength; `columns` must be above zero, as it is a divisor.
 */
#include "engine/ui/layout/GridLayout.h"

namespace engine {

float GridLayout::LengthOf(int cells, int axis) const {
    return cells > 0 ? cells * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

float GridLayout::PreferredLength(int axis) const {
    const int count = Items().size();
    // Rounds the rows up: 7 items in 3 columns need (7 + 2) / 3 = 3.
    return LengthOf(axis == 0 ? std::min(count, columns) : (count + columns - 1) / columns, axis) + padding.Along(axis);
}

void GridLayout::PlaceChildren(int axis) {
    const std::vector<Rect*> items = Items();
    const Box inside = padding.Inside(GetRect().LocalBox());
    const int count = items.size();
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, inRow = std::min(columns, count - row * columns);
        const float left = inside.Center().x - LengthOf(inRow, 0) / 2 + i % columns * (cellSize.x + spacing.x);
        items[i]->SetLength(axis, cellSize[axis]);
        // Down to this row's low edge: with cells of 100 and spacing 10, row 1 lies 210 below the
        // top.
        Place(*items[i], axis, axis == 0 ? left : inside.max.y - LengthOf(row + 1, 1));
    }
}

}  // namespace engine
