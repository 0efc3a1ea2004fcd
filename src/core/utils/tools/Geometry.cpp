/*
 * Works out angles and intersections from its arguments alone. Both intersection functions clear
 * their output points first, so a caller never reads old values after a miss.
 */
#include "core/utils/Tools.h"

namespace game::Tools {

float VectorAngle(Vec2 from, Vec2 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1, where acos gives NaN; the clamp prevents that.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
    return from.x * to.y - from.y * to.x < 0 ? -angle : angle;
}

bool TryCircleIntersect(const Circle& a, const Circle& b, Vec2& p0, Vec2& p1) {
    p0 = p1 = {0, 0};
    const float distance = Distance(a.center, b.center);
    // Rejects circles that lie apart, one inside the other, or on one centre, which would also
    // divide by zero below. Touching circles pass and give the same point twice.
    if (distance == 0 || distance > a.radius + b.radius || distance < std::abs(a.radius - b.radius)) return false;
    const Vec2 direction = (b.center - a.center) / distance;
    // The distance from a's centre to the line through both points. With radii of 5 and centres 6
    // apart it is 36 / 12 = 3, and half the chord is sqrt(25 - 9) = 4.
    const float toChord = (a.radius * a.radius - b.radius * b.radius + distance * distance) / (2 * distance);
    const float halfChord = std::sqrt(std::max(0.0f, a.radius * a.radius - toChord * toChord));
    const Vec2 middle = a.center + direction * toChord;
    const Vec2 across = Vec2{direction.y, -direction.x} * halfChord;
    p0 = middle + across;
    p1 = middle - across;
    return true;
}

int TrySegmentIntersect(const Circle& circle, const Segment& segment, Vec2& p0, Vec2& p1) {
    constexpr float Tiny = 1e-7f;
    p0 = p1 = {0, 0};
    const Vec2 along = segment.pointB - segment.pointA;
    const Vec2 fromCenter = segment.pointA - circle.center;
    const float a = glm::dot(along, along);
    const float b = 2 * glm::dot(along, fromCenter);
    const float discriminant = b * b - 4 * a * (glm::dot(fromCenter, fromCenter) - circle.radius * circle.radius);
    // A segment of almost no length has no direction, and dividing by a would fail.
    if (a <= Tiny || discriminant <= -Tiny) return 0;
    const float root = discriminant < Tiny ? 0 : std::sqrt(discriminant);
    // The larger root comes first, so p0 lies further towards pointB. For radius 5 around zero and
    // a segment from (-10, 0) to (10, 0), the factors 0.75 and 0.25 give (5, 0) and (-5, 0).
    p0 = segment.pointA + along * ((root - b) / (2 * a));
    if (root == 0) return 1;
    p1 = segment.pointA + along * ((-b - root) / (2 * a));
    return 2;
}

}  // namespace game::Tools
