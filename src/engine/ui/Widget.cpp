/*
 * Finds or adds the rectangle at first use and keeps its handle for later calls.
 */
#include "engine/ui/Widget.h"

namespace engine {

Rect& Widget::GetRect() const {
    if (!rect) rect = Rect::Of(Object());
    return *rect;
}

}  // namespace engine
