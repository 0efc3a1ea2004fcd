#pragma once

#include "battle/characters/BaseCharacter.h"
#include "battle/characters/MinerAnimations.h"
#include "data/tables/Tables.h"

namespace engine {
class Body;
}

namespace game {

// The user's miner: walks in one of eight directions by the joystick until it reaches a digging tower, and digs there
// for the rest of the match.
class PlayerController : public BaseCharacter, public MinerAnimations {
public:
    using BaseCharacter::Init;
    void Init() override;
    void MoveControl(Vec2 direction) override;
    // Ends the walking for good.
    void StopMove(Vec2 stopPos);

    Handle<SceneObject> playerCircle;
    float moveX = 0;
    float moveY = 0;
    float speed = 3.5f;
    Handle<Body> m_Rigidbody;
    bool Stop = false;
    bool m_isPlayingWalkClip = false;
    const Character::Row* m_charecterData = nullptr;

private:
    void OnFixedUpdate() override;
    void OnDestroy() override;
    void controlHero();
    void StopFootsteps();
};

}  // namespace game
