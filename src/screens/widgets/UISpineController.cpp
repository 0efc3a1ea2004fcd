/*
 * Passes play and stop requests to the skeleton image found at creation, and its completions to
 * onComplete. The last name asked for is kept, so that a repeated loop request does not restart
 * the animation.
 */
#include "screens/widgets/UISpineController.h"

#include "engine/animation/SkeletonImage.h"

namespace game {

void UISpineController::OnCreate() {
    skeletonAnimation = Object().Get<SkeletonImage>();
    if (skeletonAnimation) skeletonAnimation->onComplete = {this, &UISpineController::CompleteEvent};
}

void UISpineController::PlayAnim(const Asked<AnimationAsk>& animation, bool isLoop) {
    if (isLoop && animation.Name() == nowAnim) return;
    nowAnim = animation.Name();
    if (skeletonAnimation) skeletonAnimation->Play(animation, isLoop);
}

void UISpineController::StopAnim() {
    nowAnim.clear();
    if (skeletonAnimation) skeletonAnimation->Stop();
}

}  // namespace game
