#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

enum class Direction { Horizontal, Vertical };

// Lines up its children, left to right or top to bottom. They keep their own sizes, unless they are flexible or the
// group stretches them.
class LayoutGroup final : public Layout, public ContentSize {
public:
    Direction direction = Direction::Horizontal;
    float spacing = 0;
    Padding padding;
    // Where the children gather when there is room to spare: (0, 0) is bottom left.
    Vec2 alignment{0.5f, 0.5f};
    // Makes the children of a column as wide, and those of a row as high, as the group.
    bool stretchAcross = false;

    float PreferredLength(int axis) const override;
    void PlaceChildren(int axis) override;

private:
    bool RunsAlong(int axis) const { return axis == int(direction); }
    void ShareSpareRoom(const std::vector<Rect*>& items, int axis, float room) const;
    float Extent(const std::vector<Rect*>& items, int axis) const;
};

}  // namespace engine
