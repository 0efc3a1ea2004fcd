// The map file reader, on the text that a map file deciphers to, and what the game builds of a map it takes: a tile
// layer for each, with its collider, and the ground that path finding scans round them.
#include "Shared.h"
#include "battle/map/MapLayers.h"
#include "battle/map/SimpleTileMap.h"
#include "engine/navigation/PathGraph.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& engine = fuzz::Engine();
    const std::string input = fuzz::Text(data, size);
    fuzz::Reading(input);
    game::SimpleTileMap map;
    try {
        map = game::SimpleTileMap::FromJson(input);
    } catch (const std::exception& error) {
        fuzz::Refused(error);
        return 0;
    }
    // What the game reads it writes again as it was, or the editor could not save it.
    if (game::SimpleTileMap::FromJson(map.ToJson()).ToJson() != map.ToJson()) __builtin_trap();
    static const engine::Asset<engine::Tile> tile = std::make_shared<engine::Tile>(engine::Tile{"floor", nullptr});
    engine::SceneObject& grid = game::MapLayers::CreateGrid("Map");
    for (const game::SimpleTile& layer : map.tiles) {
        const engine::TileMap& tiles = game::MapLayers::Create(layer, grid, [](const std::string&) { return tile; });
        const engine::CellRange bounds = tiles.CellBounds();
        if (!tiles.Cells().empty() && (bounds.min.x >= bounds.max.x || bounds.min.y >= bounds.max.y)) __builtin_trap();
    }
    try {
        grid.Add<engine::PathGraph>().Scan();
    } catch (const std::runtime_error& error) {
        // Obstacles spread wider than a mesh holds: the map is refused.
        fuzz::Refused(error);
    }
    grid.Destroy();
    engine.Step();
    return 0;
}
