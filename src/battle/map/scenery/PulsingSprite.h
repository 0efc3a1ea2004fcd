#pragma once

#include "core/Prelude.h"
#include "engine/render/world/SpriteRenderer.h"

namespace game {

// A picture that dims and brightens for ever: a lamp's light, a step of the guide's trail.
class PulsingSprite : public SpriteRenderer {
public:
    using SpriteRenderer::SpriteRenderer;

    float period = 1;
    float delay = 0;
    float dimmest = 0.5f;

    void Draw(Painter& painter, const View& view) override;
};

}  // namespace game
