#pragma once

#include "towers/support/PropTower.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

// May hold the boss for a while as it retreats from the room. It is never used up.
class TrapTower : public PropTower {
public:
    static constexpr TowerType Type = TowerType::TrapTower;

    void InitData() override { trapData = ReadRow(); }

    // Seconds.
    int GetStopTime() const { return result; }
    // The skeleton snaps shut in the picture's place.
    void PlayShootAnim();

    Handle<ParticleEmitter> trapEffect;
    Handle<SpriteRenderer> trapRender;

    const Props::Row* trapData = nullptr;  // Its row of the Props table.

private:
    void ShowSprung(bool sprung);
};

}  // namespace game
