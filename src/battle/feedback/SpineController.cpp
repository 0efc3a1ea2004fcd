#include "battle/feedback/SpineController.h"

#include "core/assets/ImageAssetExtension.h"

namespace game {

void SpineController::OnCreate() {
    skeletonAnimation = Object().Get<Skeleton>();
    if (!skeletonAnimation) return;
    skeletonAnimation->onComplete = {this, [this](const std::string& name) { onComplete(name); }};
    skeletonAnimation->onEvent = {this, [this](const std::string& name) { customEvent(name); }};
}

void SpineController::PlayAnim(const std::string& name, bool loop, float speed) {
    if (loop && name == nowAnim) return;
    nowAnim = name;
    if (!skeletonAnimation) return;
    skeletonAnimation->timeScale = speed;
    skeletonAnimation->Play(name, loop);
}

void SpineController::StopAnim() {
    nowAnim.clear();
    if (skeletonAnimation) skeletonAnimation->Stop();
}

const Rig::Animation* SpineController::FindAnimation(const std::string& name) const {
    const Asset<Rig>& rig = skeletonAnimation->GetRig();
    return rig ? rig->FindAnimation(name) : nullptr;
}

// Setting a rig rebuilds the skeleton in its default skin; the loop that nowAnim names goes on in it.
void SpineController::ChangeSkeleton(const std::string& assetPath, Callback<> onDone) {
    ImageAssetExtension::SetSpine(skeletonAnimation, assetPath, std::move(onDone));
}

void SpineController::ChnageSlot(const std::string& slot, const std::string& attachment) {
    skeletonAnimation->SetAttachment(slot, attachment);
}

void SpineController::ChangeSkin(const std::string&) {
    skeletonAnimation->Rebuild("1");
    skeletonAnimation->Play("a_01_idle1", true);
}

void SpineController::ChangeAnimtionName(const std::string& name) {
    skeletonAnimation->Rebuild();
    skeletonAnimation->Play(name, false);
}

}  // namespace game
