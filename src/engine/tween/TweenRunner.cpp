/*
 * Keeps the tweens that play on their own and moves them on by their clocks whenever the Tweens
 * phase runs. Callers get a blank state from Add and fill it in; Take removes one, so that only
 * its new holder drives it. Ended tweens leave the list at the end of Advance.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/base/Frame.h"
#include "engine/base/Log.h"

namespace engine {

TweenRunner::TweenRunner() {
    Frame::On(Phase::Tweens, {this, &TweenRunner::Advance});
}

TweenState& TweenRunner::Add(Owner target) {
    TweenState& tween = *tweens.emplace_back(std::make_shared<TweenState>());
    tween.target = target;
    return tween;
}

std::shared_ptr<TweenState> TweenRunner::Take(const TweenState* tween) {
    const auto place =
        std::find_if(tweens.rbegin(), tweens.rend(), [&](const auto& own) { return own.get() == tween; });
    if (place == tweens.rend()) return nullptr;
    auto taken = std::move(*place);
    tweens.erase(std::next(place).base());
    return taken;
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Playing() const {
    std::vector<std::shared_ptr<TweenState>> playing;
    std::ranges::copy_if(tweens, std::back_inserter(playing), &TweenState::IsPlaying);
    return playing;
}

void TweenRunner::Advance() {
    for (const auto& tween : Playing()) {
        const float delta = Time::Delta(tween->timeMode);
        // A clock that stands still holds back a tween with length, while one of no length can
        // still complete.
        if (delta == 0 && tween->TotalSeconds() > 0) continue;
        tween->elapsed += delta;
        // Stays true when Seek throws, which ends the tween instead of letting it throw again each
        // frame.
        bool failed = true;
        Guarded("a tween", [&] {
            tween->Seek(static_cast<float>(tween->elapsed));
            failed = false;
        });
        if (failed) tween->over = true;
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsPlaying(); });
}

}  // namespace engine
