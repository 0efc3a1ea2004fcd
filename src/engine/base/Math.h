#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec2Int = glm::ivec2;

// The fixed canvas that every screen is laid out on: y up, origin bottom left.
inline constexpr Vec2 CanvasSize{1080, 1920};
// World size of one pixel of a picture, so that a map cell is 110 of them.
inline constexpr float UnitsPerPixel = 0.009f;

inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
// The zero vector stays zero.
Vec2 Normalized(Vec2 v);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);

// Angles are degrees, anticlockwise from the x axis.
Vec2 Rotated(Vec2 v, float degrees);
float AngleOf(Vec2 direction);
// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
// Not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// An upright rectangle.
struct Box {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Box Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Box& b) const {
        return min.x <= b.max.x && b.min.x <= max.x && min.y <= b.max.y && b.min.y <= max.y;
    }
};

// A placement in the plane: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});
    Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
    // Applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }
    // A placement scaled to nothing has no inverse; it then only undoes the move.
    Affine Inverse() const;
};

}  // namespace engine
