/*
 * Moves the free camera by the first finger. StartMove registers UpdateMove for each frame and
 * StopMove removes it; in between, each movement of the finger shifts this object and posts
 * CameraMove.
 */
#include "battle/camera/CameraMoveController.h"

#include "core/events/EventManager.h"
#include "core/startup/GameManager.h"
#include "engine/input/Input.h"

namespace game {
namespace {

// Negative, so the camera goes against the finger and the map appears to follow it.
constexpr float DragFactor = -0.5f;
constexpr float NoTouchYet = -999;

}  // namespace

void CameraMoveController::OnStart() {
    moveSpeed = DragFactor;
    keyName = UniqueName("CameraMoveController");
    fingerDown = Vec2(NoTouchYet);
}

void CameraMoveController::StartMove() {
    // A finger that is already down must not be measured from where the last match's drag ended.
    fingerDown = Vec2(NoTouchYet);
    GameManager::Instance()->RegistUpdateEvent(keyName, {this, &CameraMoveController::UpdateMove});
}

void CameraMoveController::StopMove() {
    GameManager::Instance()->UnRegistUpdateEvent(keyName);
    moveV = {0, 0};
    moveX = moveY = 0;
}

void CameraMoveController::UpdateMove() {
    moveV = {0, 0};
    moveX = moveY = 0;
    const std::optional<Touch>& touch = Service<Input>().FirstTouch();
    if (!isMove || !touch || Service<Input>().IsCaptured()) return;
    if (touch->phase == TouchPhase::Began) fingerDown = touch->position;
    if (touch->phase != TouchPhase::Moved) return;
    // A finger already down at StartMove begins here with a step of zero.
    if (fingerDown.x == NoTouchYet) fingerDown = touch->position;
    moveX = touch->position.x - fingerDown.x;
    moveY = touch->position.y - fingerDown.y;
    // A step of 10 to the right in a frame of 0.02 seconds moves the camera 10 * 0.02 * -0.5 =
    // -0.1.
    moveV = Vec2(moveX, moveY) * Time::Delta() * moveSpeed;
    Object().SetPosition(Position() + moveV);
    fingerDown = touch->position;
    EventManager::Instance().PostEvent(GameEventType::CameraMove);
}

}  // namespace game
