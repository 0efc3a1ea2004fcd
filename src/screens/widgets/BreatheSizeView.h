#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tweens.h"

namespace game {

// Shrinks and grows its object for ever, to draw the eye.
class BreatheSizeView : public Component {
    static constexpr float SmallScale = 0.9f;
    static constexpr float Duration = 0.666f;

    void OnStart() override { Tweens::Scale(Object(), SmallScale, Duration).Loops(Tween::Forever, LoopMode::Yoyo); }
};

}  // namespace game
