#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/map/SimpleTileMap.h"
#include "battle/map/ZombieHome.h"
#include "core/singletons/SingletonYorn.h"
#include "engine/render/world/TileMap.h"

namespace game {

class DiggingTower;
class DoorPos;

// Builds the playing field from a map file (a tile map a layer; in each room a digging tower, a door and an arrow; the
// graph for path finding) and answers what is floor and what is free. A room is its layer's object, with a TileMap.
// In the editor's scene it writes map files.
class MapManager : public SingletonYorn<MapManager> {
public:
    static constexpr const char* PathObjPath = "Assets/Asset/GameComn/Prefab/PathFinder.prefab";
    static constexpr const char* GuidePath = "Assets/Asset/GameComn/Prefab/GuideItem.prefab";

    // Takes some frames, and reports the number of rooms. The match's background must be there. For a map that cannot
    // be played it logs one error, which starts with `source` (the file the text came from) when there is one, frees
    // what it built and calls onFailed instead.
    void CreateMap(std::optional<std::string> text, Callback<int> onDone, Callback<> onFailed = {},
                   std::string source = {});
    // Also ends a building that is under way.
    void DestroyMap();
    void PathScan();
    // Null, and logged, for a name that no palette so far had.
    Asset<Tile> getTile(const std::string& name) const;

    // Cell centres in the world, column by column from the left, each from the bottom up.
    std::vector<Vec2> GetRoomFloor(Handle<SceneObject> room) const;
    // The floor cells without a tower.
    std::vector<Vec2> GetCanBuild(Handle<SceneObject> room) const;
    // The free cell nearest to the door; the zero vector without a door or a free cell.
    Vec2 GetRecentlyToDoorCanBuild(Handle<SceneObject> room) const;
    // The home nearest to that object; the first for null.
    Handle<ZombieHome> GetZombieHome(Handle<SceneObject> position) const;
    Handle<SceneObject> GetMapTransform() const { return m_mapTrans; }
    Vec2Int GetTileMapCenter() const;
    Vec2 GetVector3IntPosition(Vec2Int cell) const;

    // Writes the tile maps under `grid` as the shipped map of that name. False, and logged, when that fails, also
    // when the game would refuse the map: the line then names `gridSource`, or the name when there is none.
    bool SaveMap(const std::string& name) { return SaveLevel(name); }
    bool SaveLevel(const std::string& name);
    // A name that a map is opened or saved under in the editor: no folder in it, no control character, and not
    // only dots and spaces.
    static bool IsPlainFileName(const std::string& name);
    void ExportMap(const TileMap& tileMap);

    Handle<SceneObject> grid;
    // What the grid was painted from, such as "maps/Map6.txt".
    std::string gridSource;
    std::string mtempJson;
    SimpleTileMap simpleTileMap;
    // From the palettes of all maps built so far; the first tile of a name stays.
    std::map<std::string, Asset<Tile>> Tiles;
    Handle<SceneObject> map;
    Handle<SceneObject> path;
    std::vector<Handle<ZombieHome>> zombieHomes;
    // The same object as `map`: what is put under it goes with the map.
    Handle<SceneObject> m_mapTrans;

private:
    Routine CreateLevel(std::optional<std::string> text, Callback<int> onDone, Callback<> onFailed, std::string source);
    Routine BuildLevel(std::optional<std::string> text);
    Routine GetAllTile();
    Routine GetTileMApAsset();
    void CreateLayer(const SimpleTile& layer);
    void SetUpRoom(Handle<SceneObject> room, Vec2 digPosition);
    void PlaceGuide(Handle<DiggingTower> digging, const DoorPos& marker);
    Routine CreatePath();
    Routine Load(std::string key, Handle<SceneObject>& instance);
    Handle<TileMap> FirstLayer() const;

    std::vector<Handle<TileMap>> mapTiles;
    Handle<SceneObject> mapPrefab;
    // Owns the building routine and its loads, so that none outlasts DestroyMap.
    std::unique_ptr<Tracked> level;
    int roomCount = 0;
    int roomsReady = 0;
};

}  // namespace game
