// The plans and the map files made from them, read as the game reads them, against the maps and rooms of the tables.

#include <set>

#include "battle/map/SimpleTileMap.h"
#include "battle/map/plan/MapPlan.h"
#include "content/check/Checks.h"
#include "content/check/Lines.h"
#include "core/files/FileManager.h"
#include "data/DataManager.h"
#include "engine/assets/Template.h"

namespace game::check {
namespace {

// The ids of the plans of maps/, in order.
std::set<int> PlanIds() {
    std::set<int> ids;
    for (const auto& entry : std::filesystem::directory_iterator(engine::Assets::Path("maps"))) {
        if (const auto id = MapPlan::IdOf("maps/" + entry.path().filename().string())) ids.insert(*id);
    }
    return ids;
}

void CheckPlan(const Reading& reading, int id, const Frames& frames) {
    const std::string key = MapPlan::KeyOf(id);
    Asset<MapPlan> plan;
    reading.Run(key, [&] { plan = engine::Assets::Get<MapPlan>(key); });
    if (!plan) reading.Refuse(key, "it cannot be read");
    if (!DataManager::Instance().GetLevelDuration(id)) {
        reading.Refuse(key, fmt::format("the LevelValue table has no row with LevelId {}", id));
    }
    for (const MapPlan::Room& room : plan->rooms) {
        if (!DataManager::Instance().GetRoomData(id, room.number)) {
            reading.Refuse("tables/Room.csv", fmt::format("map {} has no row for {} of {}", id, room.Name(), key));
        }
    }

    // The layout, with the theme's pictures, as a match builds it.
    const std::string layout = fmt::format("Assets/Asset/Level{0}/Prefabs/Map{0}BackGround.prefab", id);
    if (!engine::Template::Exists(layout)) reading.Refuse(key, fmt::format("the game has no layout {}", layout));
    const auto missingPicture = [&](const std::string& line) -> std::optional<std::string> {
        const auto picture = Reading::MissingPicture(line);
        if (!picture) return std::nullopt;
        return fmt::format("{}: the layout of the map, of the theme {}, asks for the picture {}, which is no picture",
                           reading.Name(key), plan->theme, *picture);
    };
    reading.Run(
        key,
        [&] {
            engine::Assets::Get<engine::Template>(layout)->Instantiate().Destroy();
            frames();
        },
        missingPicture);

    // The map file, deciphered and read as a match reads it.
    const std::string name = fmt::format("Map{}", id), mapKey = "Assets/StreamingAssets/Map/" + name;
    if (!std::filesystem::is_regular_file(engine::Assets::Path(mapKey))) {
        reading.Refuse(mapKey, fmt::format("there is no map file {} made from it", mapKey));
    }
    SimpleTileMap map;
    // The map file is named by its plan, so the line says which file of the two it is about.
    const auto ofMapFile = [&](const std::string& line) {
        std::string why = reading.Rewrite(line);
        if (const std::string named = reading.Name(mapKey) + ": "; why.starts_with(named)) why.erase(0, named.size());
        return std::optional(
            fmt::format("{}: the map file {} made from it cannot be read: {}", reading.Name(mapKey), mapKey, why));
    };
    reading.Run(
        mapKey,
        [&] {
            std::string text;
            FileManager::GetData(name, {engine::WholeRun(), [&](const std::string& read) { text = read; }});
            map = SimpleTileMap::FromJson(text);
        },
        ofMapFile);
    for (const SimpleTile& layer : map.tiles) {
        if (layer.IsRoom() &&
            std::ranges::none_of(plan->rooms, [&](const auto& room) { return room.Name() == layer.name; })) {
            reading.Refuse(mapKey, fmt::format("the map file has the room {}, which the plan lacks: it is not made "
                                               "from the plan as it stands",
                                               layer.name));
        }
    }
}

}  // namespace

void CheckMaps(const Reading& reading, const Frames& frames) {
    const std::set<int> plans = PlanIds();
    for (int id : plans) CheckPlan(reading, id, frames);

    // Every map of the tables has its plan, and every Room row a room of it.
    const auto& maps = Rows<LevelValue>();
    for (std::size_t row = 0; row < maps.LevelId.size(); ++row) {
        if (!plans.contains(maps.LevelId[row])) {
            RefuseRow<LevelValue>(
                reading, row,
                fmt::format("LevelId {} has no plan {}", maps.LevelId[row], MapPlan::KeyOf(maps.LevelId[row])));
        }
    }
    const auto& rooms = Rows<Room>();
    for (std::size_t row = 0; row < rooms.Id.size(); ++row) {
        const std::string key = MapPlan::KeyOf(rooms.LevelId[row]);
        const auto plan = engine::Assets::Get<MapPlan>(key);
        if (std::ranges::none_of(plan->rooms, [&](const auto& room) { return room.number == rooms.RoomId[row]; })) {
            RefuseRow<Room>(reading, row, fmt::format("Room{} is no room of {}", rooms.RoomId[row], key));
        }
    }
}

}  // namespace game::check
