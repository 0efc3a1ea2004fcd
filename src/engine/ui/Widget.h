#pragma once

#include "engine/ui/Rect.h"

namespace engine {

// A component that needs a rectangle on its object. It adds one when there is none.
class Widget : public Component {
public:
    Rect& GetRect() const;

private:
    mutable Handle<Rect> rect;
};

}  // namespace engine
