#pragma once

#include "core/Prelude.h"
#include "engine/animation/RigAsks.h"

namespace engine {
class SkeletonImage;
}

namespace game {

// Plays animations by name on the skeleton image of its object.
class UISpineController : public Component {
public:
    // A looping animation that is already playing goes on undisturbed.
    void PlayAnim(const Asked<AnimationAsk>& animation, bool isLoop);
    void StopAnim();
    void SetComplete(Callback<const std::string&> action) { onComplete = std::move(action); }

    Handle<SkeletonImage> skeletonAnimation;
    std::string nowAnim;
    Callback<const std::string&> onComplete;

private:
    void OnCreate() override;
    void CompleteEvent(const std::string& name) { onComplete(name); }
};

}  // namespace game
