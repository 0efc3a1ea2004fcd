#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tweens.h"

namespace game {

// Jiggles its object up and down for ever.
class ShakeView : public Component {
    static constexpr Vec2 Strength{0, 5};
    static constexpr float Duration = 1;

    void OnStart() override {
        Tweens::ShakePosition(Object(), Strength, Duration).Loops(Tween::Forever, LoopMode::Yoyo);
    }
};

}  // namespace game
