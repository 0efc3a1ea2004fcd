/*
 * Gives a panel its shown or hidden look through two values: the alpha of its CanvasGroup and the
 * scale of scaleRoot. Every change of look goes through SetLook first, so an animation starts from
 * known values whatever ran before. scaleRoot must be set before any of these calls.
 */
#include "core/ui/UIPanelBase.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace game {
namespace {

constexpr float ShowSeconds = 0.3f;
constexpr float HideSeconds = 0.2f;
constexpr float HiddenScale = 0.5f;

}  // namespace

void UIPanelBase::OnCreate() {
    canvasGrp_script().alpha = 0;
}

Handle<Canvas> UIPanelBase::canvas_script() const {
    if (!m_canvas) m_canvas = Object().Get<Canvas>();
    return m_canvas;
}

CanvasGroup& UIPanelBase::canvasGrp_script() const {
    if (!m_canvasGrp) m_canvasGrp = Object().GetOrAdd<CanvasGroup>();
    return *m_canvasGrp;
}

void UIPanelBase::ResetRectTransform() {
    Rect::Of(Object()).Stretch();
    Object().SetLocalScale(1);
}

void UIPanelBase::SetLook(float alpha, float scale) {
    // Running tweens are ended before the new values are written; otherwise they would go on and
    // overwrite them.
    Tweens::Complete(scaleRoot);
    Tweens::Complete(canvasGrp_script());
    canvasGrp_script().alpha = alpha;
    scaleRoot->SetLocalScale(scale);
}

void UIPanelBase::ShowImmediate() {
    SetLook(1, 1);
}

void UIPanelBase::ShowAnim() {
    SetLook(0, 0);
    Tweens::Scale(scaleRoot, 1, ShowSeconds).Eased(Easing::OutBack).Unscaled();
    Tweens::Fade(canvasGrp_script(), 1, ShowSeconds).Unscaled();
}

void UIPanelBase::HideAnim(Callback<> onComplete) {
    SetLook(1, 1);
    Tweens::Fade(canvasGrp_script(), 0, HideSeconds).Unscaled();
    // The callback hangs on one tween alone, so it is attached once; the fade takes the same time.
    Tweens::Scale(scaleRoot, HiddenScale, HideSeconds).Unscaled().OnComplete(std::move(onComplete));
}

}  // namespace game
