#pragma once

#include "core/Prelude.h"
#include "engine/ui/widgets/Image.h"

namespace game {

// Lets touches pass through the see-through parts of the image on its object.
class AlphaHit : public Component {
    static constexpr float Threshold = 0.1f;

    void OnStart() override { Object().Get<Image>()->alphaHitThreshold = Threshold; }
};

}  // namespace game
