/*
 * Runs all layouts of a subtree in one pass, which its outermost layout starts in each frame and
 * RebuildLayout starts on demand. Collect lists them parents first. For each axis they then size
 * themselves from the bottom up and place their children from the top down, using Items and Place.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/base/Frame.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {
namespace {

// Parents first. The object itself may be inactive: a screen is filled before it is shown.
void Collect(SceneObject& object, std::vector<Layout*>& layouts) {
    for (const auto& component : object.Components()) {
        auto* layout = ComponentCast<Layout>(*component);
        if (layout && layout->IsEnabled()) layouts.push_back(layout);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.ChildAt(i).IsActiveSelf()) Collect(object.ChildAt(i), layouts);
    }
}

}  // namespace

void RebuildLayout(SceneObject& object) {
    std::vector<Layout*> layouts;
    Collect(object, layouts);
    for (int axis : {0, 1}) {
        // Backwards, so that a child has its final fitted length before its parent's fitter adds
        // it up.
        for (auto layout = layouts.rbegin(); layout != layouts.rend(); ++layout) (*layout)->FitSelf(axis);
        for (Layout* layout : layouts) layout->PlaceChildren(axis);
    }
}

void Layout::OnCreate() {
    Frame::On(Phase::Layout, {this, &Layout::RunIfOutermost});
}

void Layout::RunIfOutermost() {
    // Of several layouts on one object, just the one that Get finds starts the run.
    if (!Object().IsActive() || Object().Get<Layout>() != this) return;
    const Handle<SceneObject> parent = Object().Parent();
    if (!parent || !parent->GetInParents<Layout>()) RebuildLayout(Object());
}

std::vector<Rect*> Layout::Items() const {
    std::vector<Rect*> items;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().ChildAt(i);
        const Handle<Rect> rect = child.Get<Rect>();
        const Handle<LayoutElement> element = child.Get<LayoutElement>();
        if (!rect || !child.IsActiveSelf() || (element && element->ignored)) continue;
        if (rect->AnchorMin() != rect->AnchorMax()) {
            // Read the size before the anchors change, because a stretched rectangle takes its
            // size from them.
            const Vec2 size = rect->Size();
            rect->SetAnchors({0, 1}, {0, 1});
            rect->SetSize(size);
        }
        items.push_back(rect.Get());
    }
    return items;
}

void Layout::Place(Rect& item, int axis, float from) {
    Vec2 position = item.Object().LocalPosition();
    // The box is measured from the pivot: an item 100 wide with a centred pivot has its minimum at
    // -50, so `from` 20 gives position 70.
    position[axis] = from - item.LocalBox().min[axis];
    if (position != item.Object().LocalPosition()) item.Object().SetLocalPosition(position);
}

}  // namespace engine
