#pragma once

#include "engine/ui/Widget.h"

namespace engine {

// Cuts the drawing and the pointer hits of everything below its object to its rectangle.
class Mask final : public Widget {};

}  // namespace engine
