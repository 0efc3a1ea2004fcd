#pragma once

#include "core/Prelude.h"

namespace engine {
class TileMap;
}

namespace game {

// Turns a short tap on a tile of its room into a device panel. Only the user's room has one, from the moment the
// user's miner starts digging.
class TilemapClick : public Component {
public:
    // The one that is enabled, or null.
    static Handle<TilemapClick> active();

    void onPointerDown(Vec2 screenPosition);
    void onPointerUp(Vec2 screenPosition);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<TileMap> tilemap;
    Vec2 screenPos{0, 0};
    Vec2 mousePos{0, 0};  // Where the press was, in the world.
    Vec2Int cellPos{0, 0};
};

}  // namespace game
