/*
 * Draws a frame in two passes: first the drawables that the main camera may see, sorted by depth,
 * then the overlays by their order. The world is sorted anew for each frame, so the list of
 * drawables itself needs no order. Without a main camera only the overlays show.
 */
#include "engine/render/Stage.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/world/Drawable.h"
#include "engine/render/world/SortingGroup.h"

namespace engine {
namespace {

// Compared member by member; the smaller is drawn first.
struct Depth {
    int order;
    float nearness;
    int object;
    int orderInGroup;
    int objectInGroup;

    auto operator<=>(const Depth&) const = default;
};

Depth DepthOf(const Drawable& drawable) {
    const SceneObject& object = drawable.Object();
    const Handle<SortingGroup> group = drawable.Group();
    const SceneObject& anchor = group ? group->Object() : object;
    // Members of a group share its order, place and id, so nothing from outside sorts between
    // them; their own order and id then decide. The height is negated to draw what stands higher
    // first: -5 for y 5 comes before -2 for y 2.
    return {group ? group->order : drawable.order, -anchor.Position().y, anchor.InstanceId(), drawable.order,
            object.InstanceId()};
}

}  // namespace

void Stage::AddOverlay(Callback<Painter&> draw, int order) {
    std::erase_if(overlays, [](const Overlay& overlay) { return !overlay.draw; });
    // The upper bound puts an overlay after those of equal order, so they draw as they were added.
    overlays.insert(std::ranges::upper_bound(overlays, order, {}, &Overlay::order), {order, std::move(draw)});
}

void Stage::Add(Drawable& drawable) {
    drawable.stageIndex = drawables.size();
    drawables.push_back(&drawable);
}

void Stage::Remove(Drawable& drawable) {
    // The last drawable fills the gap, which needs no search but relies on stageIndex being right.
    // Removing the last one just writes it onto itself.
    drawables.back()->stageIndex = drawable.stageIndex;
    drawables[drawable.stageIndex] = drawables.back();
    drawables.pop_back();
}

void Stage::Draw(Painter& painter) {
    DrawWorld(painter);
    // Walks a copy, so that an overlay may add another while it draws.
    for (const Overlay& overlay : std::vector(overlays)) Guarded("an overlay", [&] { overlay.draw(painter); });
}

void Stage::DrawWorld(Painter& painter) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    const View view{camera->WorldToCanvas(), camera->VisibleArea()};
    std::vector<std::pair<Depth, Drawable*>> visible;
    for (Drawable* drawable : drawables) {
        if (drawable->MayShowIn(view.area)) visible.emplace_back(DepthOf(*drawable), drawable);
    }
    std::ranges::stable_sort(visible, {}, [](const auto& entry) { return entry.first; });
    // Only the still drawables before the first moving one can be kept: a later one may have to
    // cover something that moves.
    const auto moving = std::ranges::find_if(visible, [](const auto& entry) { return !entry.second->still; });
    const auto draw = [&](const auto& entry) { Guarded("drawing", [&] { entry.second->Draw(painter, view); }); };
    if (moving != visible.begin()) {
        painter.BeginKept();
        std::for_each(visible.begin(), moving, draw);
        painter.EndKept();
    }
    std::for_each(moving, visible.end(), draw);
}

}  // namespace engine
