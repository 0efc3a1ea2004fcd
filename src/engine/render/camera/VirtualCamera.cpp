#include "engine/render/camera/VirtualCamera.h"

namespace engine {

void VirtualCamera::Move(float seconds) {
    Vec2 position = Position();
    if (follow)
        position = Lerp(follow->Position(), position, follow == followed && lag > 0 ? std::exp(-seconds / lag) : 0);
    followed = follow;
    // The object itself is held back, so that a drag against the border builds up no slack.
    if (border) {
        const Vec2 slack = glm::max(border->Size() - Camera::ViewSize(halfHeight), 0.0f) * 0.5f;
        position = glm::clamp(position, border->Center() - slack, border->Center() + slack);
    }
    Object().SetPosition(position);
}

}  // namespace engine
