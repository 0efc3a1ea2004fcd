#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

// A widget's own wishes for layout.
class LayoutElement final : public Layout {
public:
    // Above -1, the rectangle takes that width or height.
    float preferredWidth = -1;
    float preferredHeight = -1;
    // Above 0, its weight in sharing the room that the other items leave in a row or a column.
    float flexible = 0;
    // The parent's layout leaves it where it is.
    bool ignored = false;

    void FitSelf(int axis) override {
        if (const float length = axis == 0 ? preferredWidth : preferredHeight; length >= 0)
            GetRect().SetLength(axis, length);
    }
};

}  // namespace engine
