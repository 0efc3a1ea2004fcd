#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

// Sizes its rectangle to the text, row, column or grid on the same object.
class SizeFitter final : public Layout {
public:
    bool fitWidth = false;
    bool fitHeight = false;

    void FitSelf(int axis) override {
        const Handle<ContentSize> content = Object().Get<ContentSize>();
        if (content && (axis == 0 ? fitWidth : fitHeight)) GetRect().SetLength(axis, content->PreferredLength(axis));
    }
};

}  // namespace engine
