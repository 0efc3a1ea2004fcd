/*
 * Paints a shot's emitters and trails in one colour, picked by index from the list that its
 * template filled.
 */
#include "towers/effects/EffectColorSet.h"

#include "engine/render/world/ParticleEmitter.h"
#include "engine/render/world/Trail.h"

namespace game {

void EffectColorSet::SetEffectColor(int color_idx) {
    if (color_idx < 0 || color_idx >= std::ssize(EffectColors)) return;
    const Color color = EffectColors[color_idx];
    for (const auto& emitter : particles) {
        emitter->startColor = color;
        // Restarts the emitter after its start colour has changed, and starts it if it was idle.
        emitter->Stop();
        emitter->Play();
    }
    for (const auto& trail : trailRenderers) {
        // The keys keep their number and places; only their colour changes.
        for (auto& key : trail->gradient.colorKeys) key.color = color;
    }
}

}  // namespace game
