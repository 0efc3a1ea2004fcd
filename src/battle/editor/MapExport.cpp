// The half of MapManager that writes map files. The build's map tool links it without the rest of the game.

#include "battle/map/MapLayers.h"
#include "battle/map/MapManager.h"
#include "core/files/FileManager.h"

namespace game {
namespace {

constexpr const char* ShippedMaps = "Assets/StreamingAssets/Map";

bool IsPlainFileName(const std::string& name) {
    const auto forbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return name.find_first_not_of(". ") != name.npos && std::ranges::none_of(name, forbidden);
}

// Why the game would refuse the map file, when it would.
std::optional<std::string> Refusal(const std::string& json) {
    try {
        SimpleTileMap::FromJson(json);
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

bool MapManager::SaveLevel(const std::string& name) {
    if (!IsPlainFileName(name)) {
        Log::Error(fmt::format("{}: not saved, as it is not a plain file name", Log::Quote(name)));
        return false;
    }
    // Every refusal begins with the plan that the author edits, as every other line of the build does.
    const std::string source = gridSource.empty() ? name : gridSource;
    // Each file holds the grid as it is now, without the layers of earlier saves whose tile maps have gone since.
    simpleTileMap = {};
    for (const Handle<TileMap>& tileMap : grid->GetAllInChildren<TileMap>()) {
        if (!tileMap->Object().IsActive()) continue;
        Log::Info("tilemaps.name : " + tileMap->Name());
        ExportMap(*tileMap);
    }
    Log::Info(std::to_string(simpleTileMap.tiles.size()));
    try {
        mtempJson = simpleTileMap.ToJson();
        // What is saved must be what the game reads: a grid wider than the game takes stops here, and with it the
        // build, rather than a player's match.
        if (const auto why = Refusal(mtempJson)) {
            Log::Error(fmt::format("{}: not saved, as it makes a map that the game refuses: {}", source, *why));
            return false;
        }
        FileManager::SaveData(Assets::Path(ShippedMaps), name, mtempJson);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{}: not saved as {}: {}", source, name, error.what()));
        return false;
    }
    // The map itself is as long as its grid is large: the line names the file and its size.
    const std::filesystem::path saved = Assets::Path(ShippedMaps) / name;
    std::error_code unknown;
    const std::uintmax_t bytes = std::filesystem::file_size(saved, unknown);
    Log::Info(fmt::format("Save map data complete: {}, {} bytes", saved.string(), unknown ? 0 : bytes));
    return true;
}

void MapManager::ExportMap(const TileMap& tileMap) {
    simpleTileMap.Put(MapLayers::Export(tileMap));
}

}  // namespace game
