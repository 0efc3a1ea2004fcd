#pragma once

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and calls on one timeline, which plays from the moment it is made until its last step or its owner ends.
// The tweens put into it run on its clock and are killed only with it. It loops by restarting, never backwards.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(Owner owner);

    // After all that is in it so far.
    TweenSequence Append(Tween tween) const;
    // Together with what was last appended.
    TweenSequence Join(Tween tween) const;
    TweenSequence Insert(float time, Tween tween) const;
};

}  // namespace engine
