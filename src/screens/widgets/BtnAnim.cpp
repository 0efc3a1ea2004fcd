#include "screens/widgets/BtnAnim.h"

#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr float HeldScale = 0.8f;
constexpr float Duration = 0.2f;

}  // namespace

void BtnAnim::OnPointerDown(const PointerEvent&) {
    ScaleTo(HeldScale);
}

void BtnAnim::OnPointerUp(const PointerEvent&) {
    ScaleTo(1);
}

void BtnAnim::ScaleTo(float scale) {
    Tweens::Kill(Object());
    // Unscaled, or a button that pauses the match would stay shrunk.
    Tweens::Scale(Object(), scale, Duration).Unscaled();
}

}  // namespace game
