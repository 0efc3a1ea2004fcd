#pragma once

#include <cstdint>

namespace engine {

// The values of SceneObject::layer that mean something to physics and to path finding.
namespace layers {
inline constexpr int Default = 0;
inline constexpr int Obstacle = 8;  // Walls: the only thing that paths go round.
inline constexpr int Character = 9;
inline constexpr int Projectile = 10;
}  // namespace layers

// A set of layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~0u;

template <class... Layer>
constexpr LayerMask MaskOf(Layer... layer) {
    return (0u | ... | (1u << (layer & 31)));
}

}  // namespace engine
