/*
 * Draws the active widget trees over the stage. Each canvas enlists itself on creation; DrawAll
 * then asks Roots for the outermost ones and walks each tree with DrawBranch, which hands down a
 * colour that groups and buttons multiply on the way. Nested canvases are left out of the roots,
 * as the walk through the outer one reaches them.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/render/Painter.h"
#include "engine/render/Stage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/pointer/Pointer.h"
#include "engine/ui/widgets/Button.h"

namespace engine {
namespace {

struct Canvases : Tracked {
    Canvases() { Service<Stage>().AddOverlay({this, &Canvas::DrawAll}); }

    std::vector<Handle<Canvas>> all;
};

// The components are gone through before anything is drawn, so a group fades its object's graphic
// even when it comes later in the list. Opacity multiplies downwards: a group of 0.5 within
// another of 0.5 leaves 0.25. Only the first enabled graphic is drawn.
void DrawBranch(SceneObject& object, Painter& painter, Color above) {
    if (!object.IsActive()) return;
    Graphic* graphic = nullptr;
    const Mask* mask = nullptr;
    for (const auto& owned : object.Components()) {
        Component* component = owned.get();
        const std::type_info& kind = typeid(*component);
        if (!component->IsEnabled()) {
            if (kind == typeid(Canvas)) return;
        } else if (kind == typeid(CanvasGroup)) {
            above.a *= static_cast<CanvasGroup*>(component)->alpha;
        } else if (kind == typeid(Button)) {
            above = above * static_cast<Button*>(component)->Shade();
        } else if (kind == typeid(Mask)) {
            mask = static_cast<Mask*>(component);
        } else if (!graphic && kind != typeid(Rect)) {
            graphic = dynamic_cast<Graphic*>(component);
        }
    }
    if (above.a <= 0) return;

    if (graphic) Guarded(object.name, [&] { graphic->Draw(painter, above); });
    // Pushed after the object's own graphic, so the mask cuts its children but not that graphic.
    if (mask) painter.PushClip(mask->GetRect().CanvasBox());
    for (int i = 0; i < object.ChildCount(); ++i) DrawBranch(object.ChildAt(i), painter, above);
    if (mask) painter.PopClip();
}

}  // namespace

void Canvas::OnCreate() {
    GetRect().Stretch();
    auto& all = Service<Canvases>().all;
    // Handles of canvases that are gone are swept here; until then Roots skips them.
    std::erase_if(all, [](const Handle<Canvas>& canvas) { return !canvas; });
    all.push_back(this);
    Service<Pointer>();
}

bool Canvas::IsRoot() const {
    const Handle<SceneObject> parent = Object().Parent();
    return !parent || !parent->GetInParents<Canvas>();
}

std::vector<Handle<Canvas>> Canvas::Roots() {
    std::vector<Handle<Canvas>> roots;
    for (const Handle<Canvas>& canvas : Service<Canvases>().all) {
        if (canvas && canvas->IsActiveAndEnabled() && canvas->IsRoot()) roots.push_back(canvas);
    }
    // Stable, because the list is in order of creation and equal sorting orders must keep it.
    std::ranges::stable_sort(roots, {}, [](const Handle<Canvas>& canvas) { return canvas->sortingOrder; });
    return roots;
}

void Canvas::DrawAll(Painter& painter) {
    for (const Handle<Canvas>& canvas : Roots()) DrawBranch(canvas->Object(), painter, colors::White);
}

}  // namespace engine
