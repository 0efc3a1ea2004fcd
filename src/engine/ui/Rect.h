#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The rectangle of a widget. Its pivot is its object's position, so moving, scaling or tweening the object moves the
// widget, and a world position is in canvas pixels. Anchors are shares of the parent's rectangle ((0, 0) is bottom
// left): where they differ the rectangle stretches with its parent. A top object is anchored to the whole canvas.
// Every change can be read back at once.
class Rect final : public Component {
public:
    // The object's rectangle, added when it has none.
    static Rect& Of(SceneObject& object);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    // These keep the anchored position and the size difference.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 share);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return Object().LocalPosition() - anchorPoint; }
    void SetAnchoredPosition(Vec2 position) { Object().SetLocalPosition(anchorPoint + position); }

    // The size, less the distance between the anchors.
    void SetSizeDelta(Vec2 delta);

    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    void SetSize(Vec2 wanted) { SetSizeDelta(wanted - anchorSpan); }
    // Along axis 0 (x) or 1 (y).
    void SetLength(int axis, float length);

    // Covers the parent, less these margins.
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    // Around the pivot, in the object's own space.
    Box LocalBox() const { return {-size * pivot, size * (1.0f - pivot)}; }
    // The upright box around it on the canvas.
    Box CanvasBox() const;
    Vec2 ToLocal(Vec2 canvasPoint) const { return Object().ToWorld().Inverse().Point(canvasPoint); }
    bool Contains(Vec2 canvasPoint) const;

private:
    void OnCreate() override { Refresh(); }
    void OnParentChanged(Keep keep) override;

    Box ParentBox() const;
    void Refresh();

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchorPoint{0, 0};
    Vec2 anchorSpan{0, 0};
    Vec2 size{100, 100};
};

}  // namespace engine
