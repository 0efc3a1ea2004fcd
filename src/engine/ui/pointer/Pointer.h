#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace engine {

// Turns the first touch into press, click and drag events for the widgets, once a frame. Reach it as
// Service<Pointer>().
class Pointer : public Tracked {
public:
    // How far a press must travel to become a drag.
    static constexpr float DragThreshold = 16;

    Pointer();

private:
    void Update();
    void Press();
    void Move();
    void Release();

    PointerEvent event;
    Handle<SceneObject> hit;
    Handle<SceneObject> pressed;
    Handle<SceneObject> clicked;
    Handle<SceneObject> dragged;
    bool travelled = false;
};

}  // namespace engine
