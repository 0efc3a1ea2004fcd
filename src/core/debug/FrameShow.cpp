/*
 * Counts frames against real time, while a separate timer on game time decides when the text is
 * rewritten.
 */
#include "core/debug/FrameShow.h"

#include "engine/ui/widgets/Text.h"

namespace game {
namespace {

constexpr float ShowEvery = 0.3f;

}  // namespace

void FrameShow::OnUpdate() {
    ++m_FrameUpdate;
    const double now = Time::RealSinceStart();
    if (now - m_LastUpdateShowTime >= m_UpdateShowDeltaTime) {
        // The exchange restarts the count: 2 frames in 0.04 seconds give 50.
        m_FPS = std::exchange(m_FrameUpdate, 0) / (now - m_LastUpdateShowTime);
        m_LastUpdateShowTime = now;
    }
    timer += Time::Delta();
    if (timer <= ShowEvery) return;
    timer = 0;
    text->SetText(fmt::format("FPS: {}", static_cast<int>(m_FPS)));
}

}  // namespace game
