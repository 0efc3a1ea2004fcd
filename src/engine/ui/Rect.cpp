/*
 * Works out a rectangle's size and anchor point from its parent's box and keeps them. A setter
 * that changes the anchors, pivot or size difference ends in Refresh, which moves the object to
 * hold its anchored position and then refreshes the child rectangles, as they measure from this
 * one.
 */
#include "engine/ui/Rect.h"

namespace engine {

Rect& Rect::Of(SceneObject& object) {
    if (const Handle<Rect> existing = object.Get<Rect>()) return *existing;
    Rect& added = object.Add<Rect>();
    added.Refresh();  // A template reads and places it before the creation hooks run.
    return added;
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    anchorMin = min;
    anchorMax = max;
    Refresh();
}

void Rect::SetPivot(Vec2 share) {
    if (std::exchange(pivot, share) != share) Refresh();
}

void Rect::SetSizeDelta(Vec2 delta) {
    if (std::exchange(sizeDelta, delta) != delta) Refresh();
}

void Rect::SetLength(int axis, float length) {
    Vec2 delta = sizeDelta;
    delta[axis] = length - anchorSpan[axis];
    SetSizeDelta(delta);
}

void Rect::Stretch(float left, float top, float right, float bottom) {
    SetAnchors({0, 0}, {1, 1});
    // In a parent of 1000 by 600, margins of 10, 20, 30 and 40 give a size difference of (-40,
    // -60), so a size of 960 by 540, and with a centred pivot an anchored position of (-10, 10).
    SetSizeDelta({-left - right, -top - bottom});
    SetAnchoredPosition(Vec2{left, bottom} + sizeDelta * pivot);
}

Box Rect::CanvasBox() const {
    const Affine& toCanvas = Object().ToWorld();
    const Vec2 extent = glm::abs(toCanvas.x * size.x) + glm::abs(toCanvas.y * size.y);
    return Box::Around(toCanvas.Point(LocalBox().Center()), extent);
}

bool Rect::Contains(Vec2 canvasPoint) const {
    // The canvas box rules out what is scaled to nothing, which has no local space.
    return CanvasBox().Contains(canvasPoint) && LocalBox().Contains(ToLocal(canvasPoint));
}

void Rect::OnParentChanged(Keep keep) {
    // Refresh holds the anchored position, which can shift the object under a new parent. To stay
    // put in the world it gets its local position back afterwards.
    const Vec2 position = Object().LocalPosition();
    Refresh();
    if (keep == Keep::World) Object().SetLocalPosition(position);
}

Box Rect::ParentBox() const {
    const Handle<SceneObject> parent = Object().Parent();
    if (!parent) return {{0, 0}, CanvasSize};
    const Handle<Rect> frame = parent->Get<Rect>();
    return frame ? frame->LocalBox() : Box{};
}

void Rect::Refresh() {
    // Read before anchorPoint changes, as it is measured from the old one.
    const Vec2 anchored = AnchoredPosition();
    const Box parent = ParentBox();
    anchorSpan = parent.Size() * (anchorMax - anchorMin);
    anchorPoint = parent.min + parent.Size() * anchorMin + anchorSpan * pivot;
    size = anchorSpan + sizeDelta;
    SetAnchoredPosition(anchored);
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (const Handle<Rect> child = Object().ChildAt(i).Get<Rect>()) child->Refresh();
    }
}

}  // namespace engine
