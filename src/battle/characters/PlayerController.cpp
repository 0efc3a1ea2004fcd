/*
 * Walks the user's miner by the joystick. MoveControl only stores a direction; each fixed step
 * turns it into velocity, animation and footsteps. StopMove sets Stop, after which the fixed step
 * leaves the miner alone. The footsteps loop, so a flag records whether they play, and starting
 * and stopping them both go through it.
 */
#include "battle/characters/PlayerController.h"
#include "battle/characters/MinerRole.h"

#include "battle/feedback/SpineController.h"
#include "core/sound/SoundManager.h"
#include "data/DataManager.h"
#include "data/profile/PlayerInfoManager.h"
#include "engine/physics/Body.h"

namespace game {
namespace {

constexpr const char* FootstepsKey = "PlayerController";
constexpr float DeadZone = 0.1f;

float Quantised(float axis) {
    // Each axis becomes -0.1, 0 or 0.1, so (0.8, 0.05) gives (0.1, 0). With equal sizes, only
    // eight directions are left.
    return std::abs(axis) > DeadZone ? std::copysign(DeadZone, axis) : 0;
}

}  // namespace

void PlayerController::Init() {
    BaseCharacter::Init();
    m_Rigidbody = Object().Get<Body>();
    m_isPlayingWalkClip = false;
    characterType = CharacterType::Player;
    m_charecterData = &MinerRole(PlayerInfoManager::Instance().Player().RoleId);
    spineController->ChangeSkeleton(m_charecterData->ResSpine);
}

void PlayerController::MoveControl(Vec2 direction) {
    moveX = Quantised(direction.x);
    moveY = Quantised(direction.y);
}

void PlayerController::OnFixedUpdate() {
    if (!Stop && m_Rigidbody) controlHero();
}

void PlayerController::controlHero() {
    // Normalizing makes a diagonal walk as fast as a straight one.
    m_Rigidbody->velocity = Normalized({moveX, moveY}) * speed;
    if (moveX == 0 && moveY == 0) {
        StopFootsteps();
        PlayAnim(IdleName(m_charecterData->ResSpine), true, 1);
        return;
    }
    if (!m_isPlayingWalkClip) SoundManager::Instance()->PlayWalkClip(FootstepsKey);
    m_isPlayingWalkClip = true;
    PlayAnim(WalkName(m_charecterData->ResSpine), true, 1);
    FaceRight(moveX > 0);
}

void PlayerController::StopMove(Vec2 stopPos) {
    Stop = true;
    // The fixed step no longer sets the velocity, so the last one would otherwise carry the body
    // on.
    m_Rigidbody->velocity = {0, 0};
    Object().SetPosition(stopPos);
    FaceRight(true);
    PlayAnim(DigName(m_charecterData->ResSpine), true, 1);
    StopFootsteps();
    playerCircle->SetActive(false);
}

void PlayerController::StopFootsteps() {
    if (m_isPlayingWalkClip && SoundManager::Exist()) SoundManager::Instance()->StopWalkClip(FootstepsKey);
    m_isPlayingWalkClip = false;
}

void PlayerController::OnDestroy() {
    // The footsteps loop, and a miner can be caught on the run.
    StopFootsteps();
    BaseCharacter::OnDestroy();
}

}  // namespace game
