#include "engine/tween/TweenSequence.h"

#include "engine/base/Service.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

Tween Calling(Callback<> call) {
    return Tween(Service<TweenRunner>().Add(call.GetOwner())).OnComplete(call);
}

}  // namespace

TweenSequence::TweenSequence(Owner owner) : Tween(Service<TweenRunner>().Add(owner)) {}

TweenSequence TweenSequence::Append(Tween tween) const {
    if (state) state->lastAppendedAt = state->seconds;
    return Join(tween);
}

TweenSequence TweenSequence::AppendWait(float seconds) const {
    if (state) state->seconds += seconds;
    return *this;
}

TweenSequence TweenSequence::AppendCall(Callback<> call) const {
    return Append(Calling(std::move(call)));
}

TweenSequence TweenSequence::Join(Tween tween) const {
    return Insert(state ? state->lastAppendedAt : 0, tween);
}

TweenSequence TweenSequence::Insert(float time, Tween tween) const {
    auto taken = Service<TweenRunner>().Take(tween.state.Get());
    if (!taken || !state) return *this;
    if (taken->loops == Forever) taken->loops = 1;
    state->seconds = std::max(state->seconds, time + taken->TotalSeconds());
    const auto place = std::ranges::upper_bound(state->steps, time, {}, &TweenState::Step::start);
    state->steps.insert(place, {time, std::move(taken)});
    return *this;
}

TweenSequence TweenSequence::InsertCall(float time, Callback<> call) const {
    return Insert(time, Calling(std::move(call)));
}

}  // namespace engine
