#pragma once

#include "engine/render/camera/VirtualCamera.h"

namespace engine {

// After the late updates, moves its virtual cameras and gives the real camera the view of the one with the highest
// priority, gliding over when that changes. Among equals the live one stays live.
class CameraRig : public Component {
public:
    Handle<Camera> camera;
    std::vector<Handle<VirtualCamera>> virtualCameras;
    float blendSeconds = 0.5f;

    bool IsBlending() const { return blendLeft > 0; }
    // The next frame takes the view of the live camera at once.
    void Cut() { live = nullptr; }

protected:
    void OnCreate() override;

private:
    void Direct();

    Handle<VirtualCamera> live;
    float blendLeft = 0;
    Vec2 startPosition{0, 0};
    float startHalfHeight = 0;
};

}  // namespace engine
