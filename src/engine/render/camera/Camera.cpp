/*
 * Keeps the enabled cameras in the order of enabling, the last being the main one, and maps world
 * to canvas by scale and shift.
 */
#include "engine/render/camera/Camera.h"

#include "engine/base/Service.h"

namespace engine {
namespace {

struct EnabledCameras : std::vector<Handle<Camera>> {};

}  // namespace

Handle<Camera> Camera::Main() {
    const auto& cameras = Service<EnabledCameras>();
    return cameras.empty() ? nullptr : cameras.back();
}

Affine Camera::WorldToCanvas() const {
    // Twice halfHeight fills the canvas's height, so it must not be zero.
    const float scale = CanvasSize.y / (2 * halfHeight);
    return {{scale, 0}, {0, scale}, CanvasSize * 0.5f - Position() * scale};
}

void Camera::OnEnable() {
    Service<EnabledCameras>().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<EnabledCameras>(), Handle(this));
}

}  // namespace engine
