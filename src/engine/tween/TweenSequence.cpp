/*
 * A sequence is itself a tween in the runner. Insert takes others out of the runner and files them
 * as steps, so that only the sequence drives them. After a first step of 2 seconds, appending 1
 * and joining 3 starts both at 2 and ends at 5.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/base/Service.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
TweenSequence::TweenSequence(Owner owner) : Tween(Service<TweenRunner>().Add(owner)) {}

TweenSequence TweenSequence::Append(Tween tween) const {
    if (state) state->lastAppendedAt = state->seconds;
    return Join(tween);
}

TweenSequence TweenSequence::Join(Tween tween) const {
    return Insert(state ? state->lastAppendedAt : 0, tween);
}

TweenSequence TweenSequence::Insert(float time, Tween tween) const {
    auto taken = Service<TweenRunner>().Take(tween.state.Get());
    if (!taken || !state) return *this;
    // An endless step would make the timeline's length infinite.
    if (taken->loops == Forever) taken->loops = 1;
    state->seconds = std::max(state->seconds, time + taken->TotalSeconds());
    // Steps with equal starts keep the order they were put in.
    const auto place = std::ranges::upper_bound(state->steps, time, {}, &TweenState::Step::start);
    state->steps.insert(place, {time, std::move(taken)});
    return *this;
}

}  // namespace engine
