#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "data/Pay.h"
#include "data/TowerType.h"

namespace game {
class BaseTower;
}

namespace playtest {

using namespace game;

struct Purchase {
    TowerType type;
    Handle<BaseTower> tower;  // the one to raise; null to build a new one
    int level;                // the level it will have
    Pay price;
};

// Decides what a sensible player buys next. It shares its spending between income, the door and firepower, takes the
// best value for money within each, and first gets whatever that needs: a door level, a generator, electricity.
class Shopper {
public:
    // Only what can be paid now; nothing while it is saving up.
    std::optional<Purchase> Next() const;
    void Bought(const Purchase& purchase);

private:
    std::array<float, 3> spent{};
};

}  // namespace playtest
