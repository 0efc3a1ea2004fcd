#pragma once

#include <string>

#include "core/Prelude.h"

namespace game {

// Lets one finger drag the camera that it sits on, between StartMove and StopMove.
class CameraMoveController : public Component {
public:
    void StartMove();
    void StopMove();
    // From the in-match touch layer, so that a finger on a button drags nothing.
    void OnPointerDown() { isMove = true; }
    void OnPointerUp() { isMove = false; }
    void UpdateMove();

    float moveSpeed = -5;
    bool isMove = false;
    Vec2 fingerDown{0, 0};
    std::string keyName;

protected:
    void OnStart() override;
};

}  // namespace game
