#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Looks at the world straight on and upright, with its object's position in the middle of the canvas.
class Camera : public Component {
public:
    static constexpr float UsualHalfHeight = 8.6f;

    // The one enabled last. Without one, no world is drawn.
    static Handle<Camera> Main();
    // The world size of what a camera of that half height sees.
    static Vec2 ViewSize(float halfHeight) { return CanvasSize * (2 * halfHeight / CanvasSize.y); }

    float halfHeight = UsualHalfHeight;

    Box VisibleArea() const { return Box::Around(Position(), ViewSize(halfHeight)); }
    Affine WorldToCanvas() const;
    // Screen points are canvas pixels.
    Vec2 WorldToScreen(Vec2 position) const { return WorldToCanvas().Point(position); }
    Vec2 ScreenToWorld(Vec2 point) const { return WorldToCanvas().Inverse().Point(point); }
    // (0, 0) is the bottom left of the view and (1, 1) its top right.
    Vec2 WorldToViewport(Vec2 position) const { return WorldToScreen(position) / CanvasSize; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
