/*
 * Stores tiles sparsely by cell and draws those near the view. Cells are measured in the object's
 * space with the size that a TileGrid at or above it gives, or 1 by 1 without one. Draw turns the
 * view's corners into cells and walks the stored tiles column by column.
 */
#include "engine/render/world/TileMap.h"

#include "engine/render/Painter.h"
#include "engine/render/world/TileGrid.h"

namespace engine {
namespace {

constexpr int LongestOverhang = 2;

}  // namespace

void TileMap::SetTile(Vec2Int cell, Asset<Tile> tile) {
    // Nulls are erased and not stored, so that Draw can dereference each stored tile and HasTile
    // need only look for the key.
    if (tile) {
        tiles[{cell.x, cell.y}] = std::move(tile);
    } else {
        tiles.erase({cell.x, cell.y});
    }
}

Asset<Tile> TileMap::GetTile(Vec2Int cell) const {
    const auto found = tiles.find({cell.x, cell.y});
    return found == tiles.end() ? nullptr : found->second;
}

std::vector<TileMap::Cell> TileMap::Cells() const {
    std::vector<Cell> cells;
    cells.reserve(tiles.size());
    for (const auto& [at, tile] : tiles) cells.push_back({{at.first, at.second}, tile});
    return cells;
}

CellRange TileMap::CellBounds() const {
    if (tiles.empty()) return {};
    const std::vector<Cell> cells = Cells();
    // Starts as an empty range at the first cell; the loop then adds 1 to each upper end. Cells
    // (0, 0) and (2, 1) give (0, 0) to (3, 2).
    CellRange range{cells.front().at, cells.front().at};
    for (const Cell& cell : cells) range = {glm::min(range.min, cell.at), glm::max(range.max, cell.at + 1)};
    return range;
}

Vec2 TileMap::CellSize() const {
    const Handle<TileGrid> grid = Object().GetInParents<TileGrid>();
    return grid ? grid->cellSize : Vec2(1);
}

Vec2 TileMap::CellCenter(Vec2Int cell) const {
    return Object().ToWorld().Point((Vec2(cell) + 0.5f) * CellSize());
}

Vec2Int TileMap::WorldToCell(Vec2 position) const {
    // Rounding down, not towards zero, puts -0.5 into cell -1.
    return glm::floor(Object().ToWorld().Inverse().Point(position) / CellSize());
}

void TileMap::Draw(Painter& painter, const View& view) {
    const Vec2Int corner = WorldToCell(view.area.min), opposite = WorldToCell(view.area.max);
    // A mirrored object can swap the corners, so they are sorted first. The margin catches
    // pictures that reach into the view from cells outside it.
    const Vec2Int min = glm::min(corner, opposite) - LongestOverhang,
                  max = glm::max(corner, opposite) + LongestOverhang;
    const Affine toCanvas = view.worldToCanvas * Object().ToWorld();
    const Vec2 cellSize = CellSize();
    for (int x = min.x; x <= max.x; ++x) {
        // Keys sort by x and then y, so a column's visible tiles lie next to each other and empty
        // cells cost nothing.
        const auto last = tiles.upper_bound({x, max.y});
        for (auto cell = tiles.lower_bound({x, min.y}); cell != last; ++cell) {
            const Sprite* sprite = cell->second->sprite.get();
            if (!sprite) continue;
            const Vec2 center = (Vec2(x, cell->first.second) + 0.5f) * cellSize;
            const Box pixels = sprite->Bounds();
            painter.Draw(sprite, Box{center + pixels.min * UnitsPerPixel, center + pixels.max * UnitsPerPixel},
                         toCanvas, {color});
        }
    }
}

}  // namespace engine
