#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

// Gives its children one size and sets them in rows from the top, each row centred.
class GridLayout final : public Layout, public ContentSize {
public:
    int columns = 1;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Padding padding;

    float PreferredLength(int axis) const override;
    void PlaceChildren(int axis) override;

private:
    float LengthOf(int cells, int axis) const;
};

}  // namespace engine
