/*
 * Draws a random point in a body's box, up to half the border from its centre.
 */
#include "battle/characters/BodySize.h"

namespace game {

Vec2 BodySize::RandomPointInRange(const SceneObject& character) const {
    const Vec2 offset{Random::Cosmetic(-half_wid(), half_wid()), Random::Cosmetic(-half_hgt(), half_hgt())};
    return character.Position() + centerOffset + offset;
}

}  // namespace game
