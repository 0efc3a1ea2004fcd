/*
 * Builds a map as a routine over several frames and answers questions about its rooms. CreateMap
 * clears the old map and starts CreateLevel, which runs BuildLevel and turns an exception into a
 * log line, a cleanup and onFailed. BuildLevel loads the tile palettes, checks the document, makes
 * the layers, waits for the rooms' towers and scans the path graph last. The rooms are finished by
 * callbacks, which report to the routine through the counters roomCount and roomsReady.
 */
#include "battle/map/MapManager.h"

#include "battle/map/MapBackGround.h"
#include "battle/map/MapLayers.h"
#include "battle/match/Brennock.h"
#include "core/assets/AssetManager.h"
#include "data/DataManager.h"
#include "engine/navigation/PathGraph.h"
#include "screens/guide/GuideItem.h"
#include "towers/DiggingTower.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"

namespace game {
namespace {

constexpr const char* FloorTile = "floor";
constexpr float FurthestFromDoor = 100;

SimpleTileMap ReadDocument(const std::optional<std::string>& text) {
    if (!text) throw std::runtime_error("传入字符串为null");
    try {
        return SimpleTileMap::FromJson(*text);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("传入的字符串不能正确解析: {}", error.what()));
    }
}

Handle<MapBackGround> Layout() {
    return Brennock::Instance()->mapBg;
}

// Nobody could play without a room, and a door without a marker would never arrive.
void CheckRooms(const SimpleTileMap& document) {
    if (std::ranges::none_of(document.tiles, &SimpleTile::IsRoom)) throw std::runtime_error("The map has no rooms");
    for (const SimpleTile& layer : document.tiles) {
        if (layer.IsRoom() && !Layout()->GetRoomDoorPos(layer.name)) {
            throw std::runtime_error(fmt::format("The map's layout has no door marker for {}", layer.name));
        }
    }
}

}  // namespace

void MapManager::CreateMap(std::optional<std::string> text, Callback<int> onDone, Callback<> onFailed,
                           std::string source) {
    DestroyMap();
    level = std::make_unique<Tracked>();
    StartRoutine(level.get(), CreateLevel(std::move(text), onDone, onFailed, std::move(source)));
}

void MapManager::DestroyMap() {
    // Goes first, so that no load or step of the building touches the objects destroyed next.
    level.reset();
    for (const Handle<SceneObject>& object : {mapPrefab, map}) {
        if (object) object->Destroy();
    }
}

Routine MapManager::CreateLevel(std::optional<std::string> text, Callback<int> onDone, Callback<> onFailed,
                                std::string source) {
    try {
        co_await BuildLevel(std::move(text));
    } catch (const std::exception& error) {
        Log::Error(source.empty() ? std::string(error.what()) : fmt::format("{}: {}", source, error.what()));
        DestroyMap();
        onFailed();
        co_return;
    }
    onDone(roomCount);
}

Routine MapManager::BuildLevel(std::optional<std::string> text) {
    zombieHomes.clear();
    co_await GetAllTile();

    // Both start from zero here because DestroyMap leaves them as they were.
    roomCount = roomsReady = 0;
    const SimpleTileMap document = ReadDocument(text);
    // Checked before the first object of the map is made; SetUpRoom relies on it to find a marker.
    CheckRooms(document);
    map = m_mapTrans = MapLayers::CreateGrid("Map");
    Log::Info(fmt::format("keys::{} Tiles:{}", document.tiles.size(), Tiles.size()));
    for (const SimpleTile& layer : document.tiles) CreateLayer(layer);
    // The layers have their tiles by now, and Tiles keeps them by name, so the palette objects can
    // go.
    mapPrefab->Destroy();
    // CreateLayer has counted all rooms before this wait begins, so a room that is ready early
    // cannot end it too soon: with three rooms roomCount is 3 while roomsReady climbs from 0 to 3.
    co_await Until([this] { return roomsReady == roomCount; });

    zombieHomes = Layout()->zombieHomes;
    co_await CreatePath();
    PathScan();
}

// Suspends until the callback has run. A load may arrive with a null handle, so arrival and
// success are checked separately. The callback writes to a local by reference, which lives on
// because the routine stays suspended until then.
Routine MapManager::Load(std::string key, Handle<SceneObject>& instance) {
    bool arrived = false;
    AssetManager::Instantiate(key, {level.get(), [&](Handle<SceneObject> loaded) {
                                        instance = loaded;
                                        arrived = true;
                                        // Neither a palette nor a graph is for the eye.
                                        if (loaded) loaded->SetActive(false);
                                    }});
    co_await Until([&] { return arrived; });
    if (!instance) throw std::runtime_error(fmt::format("The map cannot be built without {}", key));
}

Routine MapManager::GetTileMApAsset() {
    const std::string key = DataManager::Instance().GetMapTileAssetPath(Brennock::Instance()->curMapID);
    Log::Info(key);
    co_await Load(key, mapPrefab);
    mapPrefab->SetParent(Object());
    mapTiles = mapPrefab->GetAllInChildren<TileMap>();
}

Routine MapManager::GetAllTile() {
    co_await GetTileMApAsset();
    for (const Handle<TileMap>& palette : mapTiles) {
        for (const TileMap::Cell& cell : palette->Cells()) Tiles.try_emplace(cell.tile->name, cell.tile);
    }
}

Asset<Tile> MapManager::getTile(const std::string& name) const {
    if (const auto found = Tiles.find(name); found != Tiles.end()) return found->second;
    Log::Warning("null : " + name);
    return nullptr;
}

void MapManager::CreateLayer(const SimpleTile& layer) {
    const TileMap& tileMap = MapLayers::Create(layer, *map, [this](const std::string& name) { return getTile(name); });
    if (!layer.IsRoom()) return;
    ++roomCount;
    Log::Info(layer.name);
    SetUpRoom(tileMap.Object(), {layer.roomPos.X, layer.roomPos.Y});
}

// Works as a chain: the digging tower arrives, then its door is requested, and only the door's
// arrival counts the room as ready. The lambdas copy what they capture, since they may run after
// this call has returned. The guide arrow is not waited for.
void MapManager::SetUpRoom(Handle<SceneObject> room, Vec2 digPosition) {
    const Handle<DoorPos> marker = Layout()->GetRoomDoorPos(room->name);
    const auto placeDoor = [=, this](Handle<DiggingTower> digging, Handle<SceneObject> door) {
        door->SetParent(room);
        door->SetPosition(marker->startPos);
        digging->Init(door->Get<DoorTower>());
        ++roomsReady;
    };
    const auto placeDigging = [=, this](Handle<SceneObject> tower) {
        const Handle<DiggingTower> digging = tower->Get<DiggingTower>();
        tower->SetParent(room, Keep::Local);
        tower->SetPosition(digPosition);
        TowerManager::Instance().CreateDoorTower(room, {digging, std::bind_front(placeDoor, digging)});
        PlaceGuide(digging, *marker);
    };
    TowerManager::Instance().CreateDigTower(room, {room, placeDigging});
}

void MapManager::PlaceGuide(Handle<DiggingTower> digging, const DoorPos& marker) {
    const auto place = [digging, at = marker.guidePos](SceneObject& arrow) {
        arrow.SetParent(digging->Object().Parent());
        arrow.SetPosition(Vec2(at));
        // guidePos carries the direction in z: 0 leaves the arrow unturned, any other value turns
        // it to 180.
        arrow.SetRotation(at.z == 0 ? 0 : 180);
        digging->SetGuideItem(arrow.Get<GuideItem>());
        arrow.Get<GuideItem>()->PlayAnimation();
    };
    AssetManager::GetGameObjectAsync(GuidePath, {digging, place});
}

Routine MapManager::CreatePath() {
    co_await Load(PathObjPath, path);
    // DestroyMap does not name the path object; it goes because it hangs under the map.
    path->SetParent(map, Keep::Local);
}

void MapManager::PathScan() {
    path->Get<PathGraph>()->Scan();
}

std::vector<Vec2> MapManager::GetRoomFloor(Handle<SceneObject> room) const {
    std::vector<Vec2> floor;
    const Handle<TileMap> tileMap = room ? room->Get<TileMap>() : nullptr;
    if (!tileMap) return floor;
    for (const TileMap::Cell& cell : tileMap->Cells()) {
        if (cell.tile->name == FloorTile) floor.push_back(tileMap->CellCenter(cell.at));
    }
    return floor;
}

std::vector<Vec2> MapManager::GetCanBuild(Handle<SceneObject> room) const {
    std::vector<Vec2> cells = GetRoomFloor(room);
    std::erase_if(cells, [&](Vec2 cell) { return bool(TowerManager::Instance().CheckPosTower(room, cell)); });
    return cells;
}

Vec2 MapManager::GetRecentlyToDoorCanBuild(Handle<SceneObject> room) const {
    Vec2 nearest{0, 0};
    const Handle<BaseTower> door = TowerManager::Instance().GetTower(room, TowerType::DoorTower);
    if (!door) return nearest;
    const std::vector<Vec2> cells = GetCanBuild(room);
    float best = FurthestFromDoor;
    // Goes from the last cell to the first with a strict comparison, so of two cells equally near,
    // the later in GetRoomFloor's order wins: with distances 2, 1, 1 the third cell is returned. A
    // cell 100 or more away is never taken.
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        if (const float distance = Distance(*cell, door->Position()); distance < best) {
            best = distance;
            nearest = *cell;
        }
    }
    return nearest;
}

Handle<ZombieHome> MapManager::GetZombieHome(Handle<SceneObject> position) const {
    // std::ranges::min must not be given an empty range.
    if (zombieHomes.empty()) return nullptr;
    if (!position) return zombieHomes.front();
    // Of homes equally near the first is returned. Asking for GetPos makes the marker of each home
    // that has none yet.
    return std::ranges::min(zombieHomes, {}, [&](Handle<ZombieHome> home) {
        return Distance(home->GetPos()->Position(), position->Position());
    });
}

Handle<TileMap> MapManager::FirstLayer() const {
    return map && map->ChildCount() > 0 ? map->ChildAt(0).Get<TileMap>() : nullptr;
}

Vec2Int MapManager::GetTileMapCenter() const {
    const Handle<TileMap> layer = FirstLayer();
    if (!layer) return {0, 0};
    const auto [min, max] = layer->CellBounds();
    // The added 1 makes x round up where y rounds down: for bounds from -4 to 5 on both axes the
    // result is (1, 0), for -4 to 4 it is (0, 0).
    return {min.x + (max.x - min.x + 1) / 2, min.y + (max.y - min.y) / 2};
}

Vec2 MapManager::GetVector3IntPosition(Vec2Int cell) const {
    const Handle<TileMap> layer = FirstLayer();
    return layer ? layer->CellCenter(cell) : Vec2(0);
}

}  // namespace game
