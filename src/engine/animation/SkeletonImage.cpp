/*
 * Draws a rig on the canvas through its object's own transform, with its time set to run unscaled.
 */
#include "engine/animation/SkeletonImage.h"

namespace engine {

SkeletonImage::SkeletonImage(const std::string& key) : RigPlayer(static_cast<Component&>(*this)) {
    timeMode = TimeMode::Unscaled;
    if (!key.empty()) SetRig(Assets::Get<Rig>(key));
}

void SkeletonImage::OnDraw(Painter& painter, const Paint& paint) {
    DrawPose(painter, Object().ToWorld(), paint);
}

}  // namespace engine
