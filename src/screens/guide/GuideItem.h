#pragma once

#include "core/Prelude.h"

namespace engine {
class ClipPlayer;
}

namespace game {

// The arrow that points into a room until somebody takes it.
class GuideItem : public Component {
public:
    void PlayAnimation();
    void StopAnimation();

    Handle<ClipPlayer> m_animation;
};

}  // namespace game
