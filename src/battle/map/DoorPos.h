#pragma once

#include "core/Prelude.h"

namespace game {

// Where a room's door stands and is attacked. Its object is named like the room; all positions are in the world.
class DoorPos : public Component {
public:
    static constexpr int FromBelow = 0;
    static constexpr int FromAbove = 1;

    Vec2 GetAttackPos() const { return attackPos; }
    Vec2 GetZombieBirthPos() const { return zombieSoldierAttackPos; }
    glm::vec3 GetGuidePos() const { return guidePos; }
    int GetDoorDirection() const { return doorDirection; }

    Vec2 startPos{0, 0};   // open
    Vec2 endPos{0, 0};     // shut
    Vec2 attackPos{0, 0};  // the boss's
    Vec2 zombieSoldierAttackPos{0, 0};
    glm::vec3 guidePos{0, 0, 0};  // of the arrow, which points up; a z other than 0 turns it round
    int doorDirection = FromBelow;
};

}  // namespace game
