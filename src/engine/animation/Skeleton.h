#pragma once

#include "engine/animation/RigPlayer.h"
#include "engine/render/world/Drawable.h"

namespace engine {

// A rig that stands in the world; `color` tints all of it.
//
//     const AnimationAsk Idle{"idle", "rigs/cast/miner_1.json", "a miner plays while it stands"};
//     root.Child("Body").Add<Skeleton>("rigs/cast/miner_1.json", 10).Play(Idle, true);
class Skeleton : public Drawable, public RigPlayer {
public:
    // The empty key leaves it without a rig for now.
    explicit Skeleton(const std::string& key = {}, int order = 0);

    void Draw(Painter& painter, const View& view) override;

protected:
    void OnEnable() override;
};

}  // namespace engine
