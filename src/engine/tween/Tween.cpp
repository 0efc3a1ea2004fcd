#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace engine {

Tween Tween::Eased(Easing easing) const {
    if (state) state->easing = easing;
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (state) state->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count, LoopMode mode) const {
    if (!state) return *this;
    state->loops = count < 0 ? Forever : std::max(count, 1);
    state->loopMode = mode;
    return *this;
}

Tween Tween::Unscaled() const {
    if (state) state->timeMode = TimeMode::Unscaled;
    return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
    if (state) state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (state) state->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsPlaying() const {
    return state && state->IsPlaying();
}

void Tween::Kill() const {
    if (state) state->over = true;
}

void Tween::Complete() const {
    if (state) state->Complete();
}

}  // namespace engine
