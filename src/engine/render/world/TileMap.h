#pragma once

#include <map>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/world/Drawable.h"

namespace engine {

// What a cell can hold. Its picture has its pivot on the cell's centre, and may reach up to two cells beyond it.
struct Tile {
    std::string name;
    Asset<Sprite> sprite;
};

// Cells from `min` up to but excluding `max`.
struct CellRange {
    Vec2Int min{0, 0};
    Vec2Int max{0, 0};
};

// One layer of tiles on the TileGrid above its object. Cell (0, 0) has its bottom left corner on the object's origin.
class TileMap : public Drawable {
public:
    struct Cell {
        Vec2Int at;
        Asset<Tile> tile;
    };

    TileMap() { still = true; }

    // A null tile empties the cell.
    void SetTile(Vec2Int cell, Asset<Tile> tile);
    Asset<Tile> GetTile(Vec2Int cell) const;
    bool HasTile(Vec2Int cell) const { return tiles.contains({cell.x, cell.y}); }
    // Those that hold a tile, column by column from the left, each from the bottom up.
    std::vector<Cell> Cells() const;
    // The smallest range that holds them.
    CellRange CellBounds() const;

    Vec2 CellSize() const;
    Vec2 CellCenter(Vec2Int cell) const;
    Vec2Int WorldToCell(Vec2 position) const;

    bool MayShowIn(const Box&) const override { return !tiles.empty(); }
    void Draw(Painter& painter, const View& view) override;

private:
    std::map<std::pair<int, int>, Asset<Tile>> tiles;
};

}  // namespace engine
