/*
 * Draws a rig in the world, through the view's mapping from pixels to canvas.
 */
#include "engine/animation/Skeleton.h"

#include "engine/render/Painter.h"

namespace engine {

Skeleton::Skeleton(const std::string& key, int sortingOrder) : RigPlayer(static_cast<Component&>(*this)) {
    order = sortingOrder;
    if (!key.empty()) SetRig(Assets::Get<Rig>(key));
}

void Skeleton::Draw(Painter& painter, const View& view) {
    DrawPose(painter, PixelsToCanvas(view), {color});
}

void Skeleton::OnEnable() {
    Drawable::OnEnable();
    // The clock drops disabled players, so enabling must list this one again.
    JoinClock();
}

}  // namespace engine
