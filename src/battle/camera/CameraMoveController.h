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
    // This frame's drag: the camera's move in world units, and the finger's in screen pixels that made it. Zero in
    // a frame in which the finger did not move.
    Vec2 moveV{0, 0};
    bool isMove = false;
    float moveX = 0;
    float moveY = 0;
    Vec2 fingerDown{0, 0};
    std::string keyName;

protected:
    void OnStart() override;
};

}  // namespace game
