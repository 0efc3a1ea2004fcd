#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

struct RayHit {
    Handle<Collider> collider;
    Vec2 point;
    float distance;
};

// Questions about the enabled colliders on some layers, as their objects stand right now.
namespace Physics {

// Every collider along the ray once, nearest first. One that the ray starts in is hit at distance 0.
std::vector<RayHit> CastRayAll(Vec2 from, Vec2 direction, float length, LayerMask mask = AllLayers);
std::optional<RayHit> CastRay(Vec2 from, Vec2 direction, float length, LayerMask mask = AllLayers);

// The rectangles of all colliders that are not triggers.
std::vector<Box> SolidBoxes(LayerMask mask);

}  // namespace Physics
}  // namespace engine
