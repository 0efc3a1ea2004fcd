#include "battle/map/SimpleTileMap.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "battle/map/plan/MapPlan.h"
#include "engine/navigation/PathGraph.h"
#include "engine/system/JsonField.h"

namespace game {
namespace {

// With float numbers, so that 3.96 is written as that and not as the nearest double.
using Document =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Object layers are the bits of a layer mask.
constexpr int MostObjectLayer = 31;

static_assert((2 * SimpleTileMap::MostCell + 1) * MapCellSize <= NavigableSpan);

bool ReadInteger(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// A cell's key, "x,y", within MostCell of the origin on both axes.
Vec2Int ReadCell(const JsonField& cells, std::string_view key) {
    const std::size_t comma = key.find(',');
    Vec2Int cell{0, 0};
    constexpr int most = SimpleTileMap::MostCell;
    if (comma == key.npos || !ReadInteger(key.substr(0, comma), cell.x) ||
        !ReadInteger(key.substr(comma + 1), cell.y)) {
        cells.RefuseBecause(fmt::format("holds the key {}, not a cell \"x,y\" of two whole numbers from {} to {}",
                                        Log::Quote(key, 24), -most, most));
    }
    if (cell.x < -most || cell.x > most || cell.y < -most || cell.y > most) {
        cells.RefuseBecause(
            fmt::format("holds the cell {}, not one from {} to {} on both axes", Log::Quote(key, 24), -most, most));
    }
    return cell;
}

float Position(const JsonField& holder, std::string_view name, float fallback) {
    constexpr float most = SimpleTileMap::MostPosition;
    return holder.Float(name, fallback, -most, most);
}

SimpleTile ReadLayer(const std::string& name, const JsonField& layer) {
    const JsonField room = layer["roomPos"];
    SimpleTile read{name,
                    Position(layer, "x", 0),
                    layer.Int("renderOrder", 0),
                    layer.Bool("havCollider", false),
                    {Position(room, "X", 0), Position(room, "Y", 0)},
                    layer.Int("layer", 0, 0, MostObjectLayer)};
    const JsonField cells = layer["tiles"];
    const auto members = cells.Members();
    read.tiles.reserve(members.size());
    for (const auto& [cell, tile] : members) read.tiles.emplace_back(ReadCell(cells, cell), tile.Text());
    return read;
}

// A member given twice keeps its first place and takes its last value, as the library's own insertion would have
// it, which looks through every member before for each: a layer of a plan far too large took minutes, and a map of
// many layers seconds.
class Members {
public:
    explicit Members(Document& object) : members(object.get_ref<Document::object_t&>()) {}

    void Put(std::string key, Document value) {
        const auto [place, added] = places.try_emplace(key, members.size());
        if (added) {
            members.emplace_back(std::move(key), std::move(value));
        } else {
            members[place->second].second = std::move(value);
        }
    }

private:
    Document::object_t::Container& members;
    std::unordered_map<std::string, std::size_t> places;
};

}  // namespace

SimpleTileMap SimpleTileMap::FromJson(const std::string& text) {
    const Json document = ReadJson(text, JsonLimit::Map);
    SimpleTileMap map;
    for (const auto& [name, layer] : JsonField(document)["tiles"].Members()) {
        map.tiles.push_back(ReadLayer(name, layer));
    }
    // A map file leaves out what its layers hold by default and may write numbers short, and the game writes each
    // in full: a map taken here must still be one that the game can save and read again.
    const std::size_t written = map.ToJson().size();
    if (written > JsonLimit::Map.bytes) {
        throw JsonError(fmt::format("the map is {} bytes as the game writes it again, longer than the {} that it reads",
                                    written, JsonLimit::Map.bytes));
    }
    return map;
}

std::string SimpleTileMap::ToJson() const {
    Document layers = Document::object();
    Members layersByName(layers);
    for (const SimpleTile& layer : tiles) {
        Document cells = Document::object();
        Members cellsByKey(cells);
        for (const auto& [cell, tile] : layer.tiles) cellsByKey.Put(fmt::format("{},{}", cell.x, cell.y), tile);
        layersByName.Put(layer.name, {{"name", layer.name},
                                      {"x", layer.x},
                                      {"renderOrder", layer.renderOrder},
                                      {"havCollider", layer.havCollider},
                                      {"roomPos", {{"X", layer.roomPos.X}, {"Y", layer.roomPos.Y}}},
                                      {"layer", layer.layer},
                                      {"tiles", std::move(cells)}});
    }
    return Document{{"tiles", std::move(layers)}}.dump();
}

void SimpleTileMap::Put(SimpleTile layer) {
    const auto old = std::ranges::find(tiles, layer.name, &SimpleTile::name);
    (old == tiles.end() ? tiles.emplace_back() : *old) = std::move(layer);
}

}  // namespace game
