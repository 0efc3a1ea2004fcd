/*
 * Sets the alpha from a cosine before drawing: full at `delay`, down to `dimmest` half a period
 * later.
 */
#include "battle/map/scenery/PulsingSprite.h"

#include <numbers>

namespace game {

void PulsingSprite::Draw(Painter& painter, const View& view) {
    const auto wave = float(std::cos((Time::Now() - delay) / period * 2 * std::numbers::pi));
    color.a = Lerp(dimmest, 1.0f, (wave + 1) / 2);
    SpriteRenderer::Draw(painter, view);
}

}  // namespace game
