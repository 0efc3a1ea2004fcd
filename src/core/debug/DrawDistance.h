#pragma once

#include "core/Prelude.h"

namespace game {

// Rings its object in red at `range` times the object's scale. Only a verbose run shows it.
class DrawDistance : public Component {
public:
    float range = 0;

private:
    void OnStart() override;
};

}  // namespace game
