#pragma once

#include "engine/animation/RigPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A rig on the canvas, with its origin at the widget's pivot and one of its pixels to a canvas pixel. Like the rest
// of a screen, it plays on while the game is paused.
class SkeletonImage : public Graphic, public RigPlayer {
public:
    explicit SkeletonImage(const std::string& key = {});

protected:
    void OnEnable() override { JoinClock(); }
    void OnDraw(Painter& painter, const Paint& paint) override;
};

}  // namespace engine
