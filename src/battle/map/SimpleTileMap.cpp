#include "battle/map/SimpleTileMap.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace game {
namespace {

// With float numbers, so that 3.96 is written as that and not as the nearest double.
using Document =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

bool ReadInteger(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

Vec2Int ReadCell(std::string_view key) {
    const std::size_t comma = key.find(',');
    Vec2Int cell{0, 0};
    if (comma == key.npos || !ReadInteger(key.substr(0, comma), cell.x) ||
        !ReadInteger(key.substr(comma + 1), cell.y)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a cell", key));
    }
    return cell;
}

const Document::object_t& TilesOf(const Document& holder) {
    return holder.at("tiles").get_ref<const Document::object_t&>();
}

}  // namespace

SimpleTileMap SimpleTileMap::FromJson(const std::string& text) {
    const Document document = Document::parse(text);
    SimpleTileMap map;
    for (const auto& [name, layer] : TilesOf(document)) {
        const Document& room = layer.at("roomPos");
        SimpleTile read{name,
                        layer.value("x", 0.0f),
                        layer.value("renderOrder", 0),
                        layer.value("havCollider", false),
                        {room.value("X", 0.0f), room.value("Y", 0.0f)},
                        layer.value("layer", 0)};
        for (const auto& [cell, tile] : TilesOf(layer))
            read.tiles.emplace_back(ReadCell(cell), tile.get<std::string>());
        map.tiles.push_back(std::move(read));
    }
    return map;
}

std::string SimpleTileMap::ToJson() const {
    Document layers = Document::object();
    for (const SimpleTile& layer : tiles) {
        Document cells = Document::object();
        for (const auto& [cell, tile] : layer.tiles) cells[fmt::format("{},{}", cell.x, cell.y)] = tile;
        layers[layer.name] = {{"name", layer.name},
                              {"x", layer.x},
                              {"renderOrder", layer.renderOrder},
                              {"havCollider", layer.havCollider},
                              {"roomPos", {{"X", layer.roomPos.X}, {"Y", layer.roomPos.Y}}},
                              {"layer", layer.layer},
                              {"tiles", std::move(cells)}};
    }
    return Document{{"tiles", std::move(layers)}}.dump();
}

void SimpleTileMap::Put(SimpleTile layer) {
    const auto old = std::ranges::find(tiles, layer.name, &SimpleTile::name);
    (old == tiles.end() ? tiles.emplace_back() : *old) = std::move(layer);
}

}  // namespace game
