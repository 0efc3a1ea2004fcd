#pragma once

#include "core/Prelude.h"

namespace game {

// A unit that a shot can knock back.
class IHitBack {
public:
    virtual void onHitBack(Vec2 direction) = 0;
    virtual void onHitBackEnd() = 0;

protected:
    ~IHitBack() = default;
};

}  // namespace game
