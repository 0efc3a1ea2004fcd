#pragma once

#include "core/Prelude.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/Drawable.h"

namespace game {

// Darkens the rim of the view, and keeps its object, and so the weather on it, where the camera is.
class Atmosphere : public Drawable {
public:
    Asset<Sprite> vignette;

    bool MayShowIn(const Box&) const override { return vignette != nullptr; }
    void Draw(Painter& painter, const View& view) override;

private:
    void OnUpdate() override;
};

}  // namespace game
