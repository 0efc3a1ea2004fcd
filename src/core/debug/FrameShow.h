#pragma once

#include "core/Prelude.h"

namespace engine {
class Text;
}

namespace game {

// Writes the frame rate into a text, about three times a game second.
class FrameShow : public Component {
public:
    Handle<Text> text;

private:
    void OnStart() override { m_LastUpdateShowTime = Time::RealSinceStart(); }
    void OnUpdate() override;

    double m_LastUpdateShowTime = 0;
    // The shortest window that a measurement covers.
    float m_UpdateShowDeltaTime = 0.01f;
    int m_FrameUpdate = 0;
    float m_FPS = 0;
    float timer = 0;
};

}  // namespace game
