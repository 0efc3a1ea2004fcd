#pragma once

#include "battle/characters/CharacterKinds.h"
#include "core/Prelude.h"
#include "engine/navigation/PathFollower.h"

namespace game {

// A zombie soldier's path follower, which stops farther from a door than from a digging tower.
class KelmAIPath : public PathFollower {
public:
    static constexpr float DoorStopDistance = 0.55f;
    static constexpr float DiggingStopDistance = 0.25f;

    void SetAttackTarget(SoliderAttackTarget target) {
        m_attackTarget = target;
        endReachedDistance = target == SoliderAttackTarget::Digging ? DiggingStopDistance : DoorStopDistance;
    }

    SoliderAttackTarget m_attackTarget = SoliderAttackTarget::Door;
};

}  // namespace game
