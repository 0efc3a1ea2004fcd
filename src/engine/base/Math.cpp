/*
 * Plane geometry in pure functions without shared state: steps and turns of vectors, angles in
 * degrees, and placements built or undone.
 */
#include "engine/base/Math.h"

namespace engine {

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2{0, 0};
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test matters for a negative step, where the division would otherwise be by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec2 Rotated(Vec2 v, float degrees) {
    return Affine::From({0, 0}, degrees).Direction(v);
}

float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

float DeltaAngle(float from, float to) {
    // The remainder is taken from the nearest multiple of 360: from 350 to 10 the difference is
    // -340, which leaves 20.
    return std::remainder(to - from, 360.0f);
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
}

Affine Affine::Inverse() const {
    Affine inverse;
    const float determinant = x.x * y.y - y.x * x.y;
    if (determinant != 0) {
        inverse.x = Vec2{y.y, -x.y} / determinant;
        inverse.y = Vec2{-y.x, x.x} / determinant;
    }
    // Needs the inverse axes set above. With a zero determinant they are still the identity, which
    // leaves the negated origin.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace engine
