#include "engine/tween/TweenState.h"

#include <limits>

namespace engine {
namespace {

// So that six frames of a sixtieth make a tenth of a second.
constexpr float RoundingSlack = 1e-5f;

}  // namespace

float TweenState::TotalSeconds() const {
    return loops == Tween::Forever ? std::numeric_limits<float>::infinity() : delay + seconds * loops;
}

void TweenState::Seek(float time) {
    if (!IsPlaying() || time + RoundingSlack < delay) return;
    const bool atEnd = time + RoundingSlack >= TotalSeconds();
    const float played = std::max(time - delay, 0.f);
    const int toLoop = atEnd ? loops - 1 : seconds > 0 ? static_cast<int>(played / seconds) : 0;
    const float within = atEnd ? seconds : played - toLoop * seconds;

    if (begin) std::exchange(begin, nullptr)();
    if (apply) {
        const float progress = seconds > 0 ? within / seconds : 1;
        const bool backwards = loopMode == LoopMode::Yoyo && toLoop % 2 == 1;
        apply(Ease(easing, backwards ? 1 - progress : progress));
    }
    SeekSteps(toLoop, within);

    // Any callback may kill it.
    if (IsPlaying()) onUpdate();
    if (!atEnd || !IsPlaying()) return;
    over = true;
    onComplete();
}

void TweenState::SeekSteps(int toLoop, float time) {
    if (toLoop > loop) {
        SeekSteps(loop, seconds);
        for (const Step& step : steps) step.tween->Rewind();
        loop = toLoop;
    }
    for (std::size_t i = 0; i < steps.size() && IsPlaying(); ++i) {
        const Step step = steps[i];
        // Subtracting the start could leave a last step a hair short of its end.
        step.tween->Seek(time >= seconds ? seconds : time - step.start);
    }
}

void TweenState::Rewind() {
    over = false;
    loop = 0;
    for (const Step& step : steps) step.tween->Rewind();
}

void TweenState::Complete() {
    if (loops != Tween::Forever) Seek(TotalSeconds());
    over = true;
}

}  // namespace engine
