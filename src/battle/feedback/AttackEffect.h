#pragma once

#include "core/Prelude.h"

namespace game {

// Marks an object as the effect of an attack. It has no behaviour.
class AttackEffect : public Component {};

}  // namespace game
