/*
 * Stands between game code and a Skeleton: it remembers the animation last asked for, passes the
 * skeleton's events on to replaceable callbacks, and forwards rig, slot and colour changes.
 * PlayAnim and StopAnim do without a skeleton, while the other calls need one.
 */
#include "battle/feedback/SpineController.h"

#include "core/assets/ImageAssetExtension.h"

namespace game {

void SpineController::OnCreate() {
    skeletonAnimation = Object().Get<Skeleton>();
    if (!skeletonAnimation) return;
    // The lambdas read the member when the event comes, so a callback set later through
    // SetComplete is still reached.
    skeletonAnimation->onComplete = {this, [this](const std::string& name) { onComplete(name); }};
    skeletonAnimation->onEvent = {this, [this](const std::string& name) { customEvent(name); }};
}

void SpineController::PlayAnim(const Asked<AnimationAsk>& animation, bool loop, float speed) {
    // Only loops are skipped; a single play restarts each time. A new speed for the loop already
    // running is ignored too, as this returns before timeScale is set.
    if (loop && animation.Name() == nowAnim) return;
    nowAnim = animation.Name();
    if (!skeletonAnimation) return;
    skeletonAnimation->timeScale = speed;
    skeletonAnimation->Play(animation, loop);
}

void SpineController::StopAnim() {
    // Forgetting the name lets the same loop be started again after a stop.
    nowAnim.clear();
    if (skeletonAnimation) skeletonAnimation->Stop();
}

const Rig::Animation* SpineController::FindAnimation(const Asked<AnimationAsk>& animation) const {
    const Asset<Rig>& rig = skeletonAnimation->GetRig();
    return rig ? rig->FindAnimation(animation.Name()) : nullptr;
}

// Setting a rig rebuilds the skeleton in its default skin; the loop that nowAnim names goes on in it.
void SpineController::ChangeSkeleton(const std::string& assetPath, Callback<> onDone) {
    ImageAssetExtension::SetSpine(skeletonAnimation, assetPath, std::move(onDone));
}

void SpineController::ChnageSlot(const Asked<AttachmentAsk>& attachment) {
    skeletonAnimation->SetAttachment(attachment);
}

void SpineController::ClearSlot(const Asked<SlotAsk>& slot) {
    skeletonAnimation->ClearSlot(slot);
}

void SpineController::ChangeAnimtionName(const Asked<AnimationAsk>& animation) {
    skeletonAnimation->Rebuild();
    skeletonAnimation->Play(animation, false);
}

}  // namespace game
