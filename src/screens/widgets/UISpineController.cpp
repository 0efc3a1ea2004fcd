#include "screens/widgets/UISpineController.h"

#include "engine/animation/SkeletonImage.h"

namespace game {

void UISpineController::OnCreate() {
    skeletonAnimation = Object().Get<SkeletonImage>();
    if (skeletonAnimation) skeletonAnimation->onComplete = {this, &UISpineController::CompleteEvent};
}

void UISpineController::PlayAnim(const std::string& name, bool isLoop) {
    if (isLoop && name == nowAnim) return;
    nowAnim = name;
    if (skeletonAnimation) skeletonAnimation->Play(name, isLoop);
}

void UISpineController::StopAnim() {
    nowAnim.clear();
    if (skeletonAnimation) skeletonAnimation->Stop();
}

void UISpineController::ChangeSkin(const std::string& name) {
    if (!skeletonAnimation) return;
    skeletonAnimation->Rebuild(name);
    skeletonAnimation->Play("a_01_idle1", true);
}

}  // namespace game
