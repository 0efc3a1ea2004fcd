#pragma once

#include <vector>

#include "core/Prelude.h"

namespace engine {
class ParticleEmitter;
class Trail;
}  // namespace engine

namespace game {

// Recolours a shot's sparks and trails, so that it shows the level of the tower that fired it.
class EffectColorSet : public Component {
public:
    // Does nothing for a number without a colour.
    void SetEffectColor(int color_idx);

    std::vector<Handle<ParticleEmitter>> particles;
    std::vector<Handle<Trail>> trailRenderers;
    std::vector<Color> EffectColors;
};

}  // namespace game
