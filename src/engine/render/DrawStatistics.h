#pragma once

namespace engine {

// What one frame cost.
struct DrawStatistics {
    int drawCalls = 0;
    int sprites = 0;  // Quads: a picture, a tile, a letter or a slice each.
};

}  // namespace engine
