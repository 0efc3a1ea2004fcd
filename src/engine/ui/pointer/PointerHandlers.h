#pragma once

#include "engine/base/Math.h"

// What a component derives from, beside Component, to hear the pointer. Each kind of event goes to the topmost hit
// or, when that has no enabled handler of the kind, to its nearest parent with one; all handlers of that object get it.
// A handler may destroy its own object.
namespace engine {

// In canvas pixels.
struct PointerEvent {
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  // Since the last frame.
    Vec2 pressPosition{0, 0};
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    // Comes to the pressed object wherever the pointer is; early, when a drag of another object takes over.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    // Press and release both reached this object, and no drag of another object came between.
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    // Only in frames in which the pointer has moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
