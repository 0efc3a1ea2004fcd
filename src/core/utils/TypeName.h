#pragma once

#include "engine/base/TypeName.h"

namespace game {

// The engine writes class names for its own log; the game's lookups by class name use the same text.
using engine::TypeName;

}  // namespace game
