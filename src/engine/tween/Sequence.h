#pragma once

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and calls on one timeline, which plays from the moment it is made until its last step or its owner ends.
// The tweens put into it run on its clock and are killed only with it. It loops by restarting, never backwards.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    // After all that is in it so far.
    Sequence Append(Tween tween) const;
    Sequence AppendWait(float seconds) const;
    Sequence AppendCall(Callback<> call) const;
    // Together with what was last appended.
    Sequence Join(Tween tween) const;
    Sequence Insert(float time, Tween tween) const;
    Sequence InsertCall(float time, Callback<> call) const;
};

}  // namespace engine
