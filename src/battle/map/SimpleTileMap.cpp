#include "battle/map/SimpleTileMap.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "battle/map/plan/MapPlan.h"
#include "engine/navigation/PathGraph.h"
#include "engine/system/Json.h"

namespace game {
namespace {

// With float numbers, so that 3.96 is written as that and not as the nearest double.
using Document =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Object layers are the bits of a layer mask.
constexpr int MostObjectLayer = 31;

static_assert((2 * SimpleTileMap::MostCell + 1) * MapCellSize <= NavigableSpan);

[[noreturn]] void Refuse(const std::string& layer, std::string_view why) {
    throw std::runtime_error(fmt::format("layer {:?}: {}", layer, why));
}

bool ReadInteger(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

Vec2Int ReadCell(const std::string& layer, std::string_view key) {
    const std::size_t comma = key.find(',');
    Vec2Int cell{0, 0};
    if (comma == key.npos || !ReadInteger(key.substr(0, comma), cell.x) ||
        !ReadInteger(key.substr(comma + 1), cell.y)) {
        Refuse(layer, fmt::format("{:?} is not a cell", key));
    }
    constexpr int most = SimpleTileMap::MostCell;
    if (cell.x < -most || cell.x > most || cell.y < -most || cell.y > most) {
        Refuse(layer, fmt::format("the cell {:?} lies beyond {} from the origin", key, SimpleTileMap::MostCell));
    }
    return cell;
}

const Json& Member(const Json& holder, const char* name, const std::string& layer) {
    const auto found = holder.find(name);
    if (found == holder.end()) Refuse(layer, fmt::format("there is no {:?}", std::string_view(name)));
    return *found;
}

const Json::object_t& ObjectOf(const Json& value, const char* name, const std::string& layer) {
    if (!value.is_object()) Refuse(layer, fmt::format("{:?} is not an object", std::string_view(name)));
    return value.get_ref<const Json::object_t&>();
}

float Position(const Json& holder, const char* name, float fallback, const std::string& layer) {
    const auto found = holder.find(name);
    if (found == holder.end()) return fallback;
    if (!found->is_number() || !(std::abs(found->get<double>()) <= SimpleTileMap::MostPosition)) {
        Refuse(layer,
               fmt::format("{:?} is not a position within {}", std::string_view(name), SimpleTileMap::MostPosition));
    }
    return found->get<float>();
}

int Integer(const Json& holder, const char* name, int least, int most, const std::string& layer) {
    const auto found = holder.find(name);
    if (found == holder.end()) return 0;
    if (!found->is_number_integer() || found->get<std::int64_t>() < least || found->get<std::int64_t>() > most) {
        Refuse(layer, fmt::format("{:?} is not a whole number from {} to {}", std::string_view(name), least, most));
    }
    return found->get<int>();
}

bool Flag(const Json& holder, const char* name, const std::string& layer) {
    const auto found = holder.find(name);
    if (found == holder.end()) return false;
    if (!found->is_boolean()) Refuse(layer, fmt::format("{:?} is not true or false", std::string_view(name)));
    return found->get<bool>();
}

SimpleTile ReadLayer(const std::string& name, const Json& layer) {
    if (!layer.is_object()) Refuse(name, "it is not an object");
    const Json& room = Member(layer, "roomPos", name);
    if (!room.is_object()) Refuse(name, "\"roomPos\" is not an object");
    SimpleTile read{
        name,
        Position(layer, "x", 0, name),
        Integer(layer, "renderOrder", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), name),
        Flag(layer, "havCollider", name),
        {Position(room, "X", 0, name), Position(room, "Y", 0, name)},
        Integer(layer, "layer", 0, MostObjectLayer, name)};
    const Json::object_t& cells = ObjectOf(Member(layer, "tiles", name), "tiles", name);
    read.tiles.reserve(cells.size());
    for (const auto& [cell, tile] : cells) {
        if (!tile.is_string()) Refuse(name, fmt::format("the tile of {:?} is not a name", cell));
        read.tiles.emplace_back(ReadCell(name, cell), tile.get<std::string>());
    }
    return read;
}

}  // namespace

SimpleTileMap SimpleTileMap::FromJson(const std::string& text) {
    const Json document = ReadJson(text, JsonLimit::Map);
    if (!document.is_object() || !document.contains("tiles") || !document["tiles"].is_object()) {
        throw std::runtime_error("the map has no object \"tiles\"");
    }
    SimpleTileMap map;
    for (const auto& [name, layer] : document["tiles"].get_ref<const Json::object_t&>()) {
        map.tiles.push_back(ReadLayer(name, layer));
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
