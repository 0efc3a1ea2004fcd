#pragma once

#include "core/Prelude.h"
#include "engine/animation/Skeleton.h"

namespace game {

// Drives the skeleton on its object for a character or a tower. Asking again for the animation that loops already
// does not restart it, so callers may ask in every frame.
//
//     body.Add<Skeleton>("rigs/towers/door.json", order);
//     door.spineController = body.Add<SpineController>();
class SpineController : public Component {
public:
    Handle<Skeleton> skeletonAnimation;
    std::string nowAnim;
    // With the name of each animation that completes, and of each event that one passes.
    Callback<const std::string&> onComplete;
    Callback<const std::string&> customEvent;

    void PlayAnim(const Asked<AnimationAsk>& animation, bool loop, float speed = 1);
    void StopAnim();
    // Null while the rig lacks it, or there is no rig.
    const Rig::Animation* FindAnimation(const Asked<AnimationAsk>& animation) const;

    // Loads another rig. The empty path takes the rig away.
    void ChangeSkeleton(const std::string& assetPath, Callback<> onDone = {});
    void ChnageSlot(const Asked<AttachmentAsk>& attachment);
    void ClearSlot(const Asked<SlotAsk>& slot);
    // Rebuilds the skeleton, which then starts with that animation, played once.
    void ChangeAnimtionName(const Asked<AnimationAsk>& animation);

    void SetComplete(Callback<const std::string&> callback) { onComplete = std::move(callback); }
    void SetCustemEvent(Callback<const std::string&> callback) { customEvent = std::move(callback); }

    void Enable() { skeletonAnimation->SetEnabled(true); }
    void Disable() { skeletonAnimation->SetEnabled(false); }
    void ChangeRenderLayer(int order) { skeletonAnimation->order = order; }
    void ChangeSpineRed() { ChangeSpineColor(colors::Red); }
    void ChangeSpineWite() { ChangeSpineColor(colors::White); }
    void ChangeSpineColor(Color color) { skeletonAnimation->color = color; }

protected:
    void OnCreate() override;
};

}  // namespace game
