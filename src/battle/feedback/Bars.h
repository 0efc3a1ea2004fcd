#pragma once

#include "battle/feedback/Progress.h"
#include "engine/base/Color.h"
#include "engine/scene/Builder.h"

namespace game {

// Bars and floating numbers lie over everything else in the world.
inline constexpr int FeedbackOrder = 50;

// Makes `root` a full bar in its frame, centred on it; `width` is in world units.
Progress& AddBar(Builder root, float width, Color color);

}  // namespace game
