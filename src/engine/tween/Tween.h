#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Time.h"
#include "engine/tween/Easing.h"

namespace engine {

struct TweenState;

enum class LoopMode { Restart, Yoyo };

// Refers to a change that plays over time (see Tweens.h for making one). It plays from the moment it is made, reads
// its start value when it begins, and ends silently when its target dies. Harmless when empty or over.
//
//     Tweens::Scale(plate, 1, 0.3f).Eased(Easing::OutBack).Unscaled().OnComplete({this, &Dialog::Ready});
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(Handle<TweenState> state) : state(state) {}

    // OutQuad unless said otherwise.
    Tween Eased(Easing easing) const;
    Tween Delayed(float seconds) const;
    // Plays `count` times in all. With Yoyo every second time runs backwards.
    Tween Loops(int count, LoopMode mode = LoopMode::Restart) const;
    // Plays while the game is paused, too.
    Tween Unscaled() const;
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    bool IsPlaying() const;
    // Stops where it is, without completing.
    void Kill() const;
    // Jumps to the end and completes. One that loops for ever only stops.
    void Complete() const;

protected:
    friend class TweenSequence;
    Handle<TweenState> state;
};

}  // namespace engine
