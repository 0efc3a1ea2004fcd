/*
 * Keeps a list of the enabled marks, which OnEnable and OnDisable maintain, and turns it into
 * canvas boxes on request. Boxes asks each mark for its CanvasBox, which yields a widget's
 * rectangle, or the room of a world text as the main camera shows it, or nothing while the mark is
 * hidden.
 */
#include "core/ui/KeepClear.h"

#include "engine/render/camera/Camera.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/world/WorldText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"

namespace game {
namespace {

struct Marked {
    std::vector<Handle<KeepClear>> all;
};

// Looks at the object itself and then at each parent up to the root; one group at alpha 0 is
// enough.
bool FadedOut(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        if (const auto group = above->Get<CanvasGroup>(); group && group->alpha <= 0) return true;
    }
    return false;
}

// The upright box around a box of the world, as the camera shows it.
Box OnCanvas(const Affine& toCanvas, const Box& box) {
    // All four corners count, since a turned box can have its extremes at others than min and max:
    // a 2 by 2 square turned 45 degrees needs about 2.83 each way.
    const Vec2 corners[] = {box.min, {box.min.x, box.max.y}, {box.max.x, box.min.y}, box.max};
    Box around{toCanvas.Point(corners[0]), toCanvas.Point(corners[0])};
    for (const Vec2 corner : corners) {
        const Vec2 point = toCanvas.Point(corner);
        around.min = {std::min(around.min.x, point.x), std::min(around.min.y, point.y)};
        around.max = {std::max(around.max.x, point.x), std::max(around.max.y, point.y)};
    }
    return around;
}

}  // namespace

std::vector<Box> KeepClear::Boxes() {
    auto& marked = Service<Marked>().all;
    // Dead handles go first, as the loop below follows each one.
    std::erase_if(marked, [](const Handle<KeepClear>& mark) { return !mark; });
    std::vector<Box> boxes;
    for (const Handle<KeepClear>& mark : marked) {
        if (const auto box = mark->CanvasBox()) boxes.push_back(*box);
    }
    return boxes;
}

void KeepClear::OnEnable() {
    Service<Marked>().all.emplace_back(this);
}

void KeepClear::OnDisable() {
    std::erase(Service<Marked>().all, Handle<KeepClear>(this));
}

std::optional<Box> KeepClear::CanvasBox() const {
    if (!IsActiveAndEnabled() || FadedOut(Object())) return std::nullopt;
    if (const auto rect = Object().Get<Rect>()) return rect->CanvasBox();
    const auto text = Object().Get<WorldText>();
    const Handle<Camera> camera = Camera::Main();
    if (!text || !camera || text->color.a <= 0) return std::nullopt;
    // Twice the text's size around its origin holds it however it is aligned.
    const Vec2 size = TextLayout(text->text, text->style, text->wrapWidth).Size();
    // Applied from right to left: text pixels to units, units to the world by the object's
    // transform, world to canvas.
    const Affine pixelsToCanvas =
        camera->WorldToCanvas() * Object().ToWorld() * Affine{{UnitsPerPixel, 0}, {0, UnitsPerPixel}};
    return OnCanvas(pixelsToCanvas, Box::Around({0, 0}, size * 2.0f));
}

}  // namespace game
