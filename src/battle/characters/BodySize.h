#pragma once

#include "core/Prelude.h"

namespace game {

// The box around a character's body, in which hit effects are placed.
struct BodySize {
    Vec2 centerOffset{0, 0};  // from the character's position
    Vec2 border{0, 0};        // width and height

    float half_wid() const { return border.x * 0.5f; }
    float half_hgt() const { return border.y * 0.5f; }
    Vec2 RandomPointInRange(const SceneObject& character) const;
};

}  // namespace game
