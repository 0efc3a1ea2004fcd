#pragma once

#include "engine/animation/RigPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A rig on the canvas, with its origin at the widget's pivot. Scale the object to size it.
//
//     root.Child("Miner").Size(0).Add<SkeletonView>("rigs/cast/miner_1.json").Play("idle", true);
class SkeletonView final : public Graphic, public RigPlayer {
public:
    // The empty key leaves it without a rig for now.
    explicit SkeletonView(const std::string& key = {}) : RigPlayer(static_cast<Component&>(*this)) {
        if (!key.empty()) SetRig(Assets::Get<Rig>(key));
    }

private:
    void OnEnable() override { JoinClock(); }
    void OnDraw(Painter& painter, const Paint& paint) override { DrawPose(painter, Object().ToWorld(), paint); }
};

}  // namespace engine
