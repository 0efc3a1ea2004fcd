#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Gives the tile maps below its object their cell size.
class TileGrid : public Component {
public:
    explicit TileGrid(Vec2 cellSize = {1, 1}) : cellSize(cellSize) {}

    const Vec2 cellSize;
};

}  // namespace engine
