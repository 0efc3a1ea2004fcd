/*
 * Finds what lies under a point by walking the canvases and their children from front to back, so
 * that the first hit is the topmost. A branch that is inactive, or closed by its canvas, group or
 * mask, is dropped as a whole. TapPoint turns the question round and probes points until a tap
 * would reach a given object; Clickables does this for each object that handles clicks.
 */
#include "engine/ui/pointer/HitTest.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace engine::HitTest {
namespace {

bool TakesPointer(const Component& component) {
    if (!component.IsActiveAndEnabled()) return false;
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    return (graphic && graphic->blocksPointer) || dynamic_cast<const PressHandler*>(&component) ||
           dynamic_cast<const ClickHandler*>(&component) || dynamic_cast<const DragHandler*>(&component);
}

bool IsHit(const SceneObject& object, Vec2 point) {
    const Handle<Rect> rect = object.Get<Rect>();
    if (!rect || !rect->Contains(point)) return false;
    if (std::ranges::none_of(object.Components(), [](const auto& part) { return TakesPointer(*part); })) return false;
    // A hole in the graphic lets the point through even when the object has a handler.
    const Handle<Graphic> graphic = object.Get<Graphic>();
    return !graphic || !graphic->HasHoleAt(rect->ToLocal(point));
}

Handle<SceneObject> TopmostIn(SceneObject& object, Vec2 point, const SceneObject* held) {
    // These exits come before the test for `held`, so a held object in a closed branch is not
    // found either.
    if (!object.IsActive()) return nullptr;
    if (const auto canvas = object.Get<Canvas>(); canvas && !canvas->IsEnabled()) return nullptr;
    if (const auto group = object.Get<CanvasGroup>(); group && group->IsEnabled() && !group->blocksPointer)
        return nullptr;
    if (const auto mask = object.Get<Mask>(); mask && mask->IsEnabled() && !mask->GetRect().Contains(point))
        return nullptr;

    // Later children lie in front. They are tested even when the point is outside this object's
    // own rectangle, as children may overhang it.
    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (const Handle<SceneObject> hit = TopmostIn(object.ChildAt(i), point, held)) return hit;
    }
    return &object == held || IsHit(object, point) ? &object : nullptr;
}

}  // namespace

Handle<SceneObject> TopmostAt(Vec2 point, const SceneObject* held) {
    // Off the canvas nothing is hit, not even `held`.
    if (!Box{{0, 0}, CanvasSize}.Contains(point)) return nullptr;
    const auto roots = Canvas::Roots();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        if (const Handle<SceneObject> hit = TopmostIn((*root)->Object(), point, held)) return hit;
    }
    return nullptr;
}

bool IsInteractable(const SceneObject& object) {
    if (const auto group = object.Get<CanvasGroup>(); group && group->IsEnabled() && !group->interactable) return false;
    // One group that is not interactable is enough, however far up; an inner group cannot undo it.
    return !object.Parent() || IsInteractable(*object.Parent());
}

std::optional<Vec2> TapPoint(const SceneObject& object) {
    const Handle<Rect> rect = object.Get<Rect>();
    if (!rect || !object.IsActive()) return std::nullopt;
    const Box box = rect->CanvasBox();
    // Centre first, then outwards, at most 49 points. In a box of 200 by 100 at the origin the
    // first is (100, 50) and the next (60, 50); the middle row is finished before another begins.
    constexpr float Shares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};
    for (float y : Shares) {
        for (float x : Shares) {
            const Vec2 point = box.min + box.Size() * Vec2{x, y};
            const Handle<SceneObject> hit = TopmostAt(point);
            if (!hit || !IsInteractable(*hit)) continue;
            // A label is reached through the button it lies on.
            const Handle<SceneObject> receiver = Receiver<ClickHandler>(hit);
            // Either the hit lies within the object, or the object lies within whatever would
            // receive the click.
            if (hit->IsUnder(object) || (receiver && object.IsUnder(*receiver))) return point;
        }
    }
    return std::nullopt;
}

std::vector<Handle<SceneObject>> Clickables() {
    std::vector<Handle<SceneObject>> found;
    for (const Handle<Canvas>& canvas : Canvas::Roots()) {
        canvas->Object().Visit([&](SceneObject& object) {
            // The receiver must be the object itself, not a parent. TapPoint comes last because it
            // may search the canvases many times.
            if (object.IsActive() && Receiver<ClickHandler>(object) == &object && TapPoint(object))
                found.push_back(object);
        });
    }
    return found;
}

}  // namespace engine::HitTest
