#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace game {

inline constexpr float MapCellSize = 0.99f;

// The signs of a plan's grid, besides the digits of the rooms.
namespace signs {
inline constexpr char Ground = '.', Road = '=', Wall = '#', Pool = '~', Wilds = 'X';
inline constexpr char Mine = 'M', Door = 'D', BackDoor = 'B';
inline constexpr char BossStart = 'Z', BossHome = 'H', Burrow = 'S';
inline constexpr char Tall = 't', Lamp = 'l';

struct Scenery {
    char sign;
    const char* picture;
};
inline constexpr Scenery AllScenery[] = {{Tall, "tall"}, {'r', "rock"},  {'o', "stores"},
                                         {Lamp, "lamp"}, {'s', "sight"}, {'u', "relic"}};
}  // namespace signs

// A map as its designer wrote it (see assets/maps/README.md). Both its map file and its layout are made from this.
class MapPlan {
public:
    struct Room {
        std::string Name() const { return fmt::format("Room{}", number); }

        int number = 0;
        std::vector<Vec2Int> floor;
        Vec2 middle{0, 0};
        Vec2 mine{0, 0};
        Vec2Int door{0, 0};
        std::optional<Vec2Int> backDoor;
    };
    struct Weather {
        float rate = 0;
        float lifetime = 0;
        Vec2 drift{0, 0};
    };

    // Far more than a plan of the largest map the game takes; the game and the editor read no longer file.
    static constexpr std::size_t LongestFile = 1 << 20;
    // On this map the miners start in a yard that every room has a back door onto; no other map has back doors.
    static constexpr int BackDoorMapID = 2;

    static std::string KeyOf(const std::string& mapName) { return "maps/" + mapName + ".txt"; }
    static std::string KeyOf(int mapId) { return KeyOf(fmt::format("Map{}", mapId)); }
    // The map whose plan the key is; none for a key of no plan.
    static std::optional<int> IdOf(const std::string& key);
    // The plan of a map of the game, "maps/MapN.txt", with what the game asks of every room of map N.
    static Asset<MapPlan> Load(const std::string& key);
    // Throws, saying what is wrong with it.
    explicit MapPlan(const std::string& text);
    // Throws unless each room has what the game asks of it on that map: a back door on the map of back doors,
    // and none on any other.
    void RequireRoomsOf(int mapId) const;

    static Vec2 Center(Vec2Int cell) { return (Vec2(cell) + 0.5f) * MapCellSize; }
    // A number from 0 to 1 that looks random, and is always the same for that cell and purpose.
    static float Dice(Vec2Int cell, int purpose);

    // Beyond the grid lie the wilds.
    char At(Vec2Int cell) const;
    std::vector<Vec2Int> CellsOf(char sign) const;
    // The step from a door into its room.
    Vec2Int Inwards(Vec2Int door) const;
    Vec2 WorldSize() const { return Vec2(size) * MapCellSize; }
    // The themes of the plans of maps/, each once, in the order of the maps: what the pictures that a theme must
    // draw are asked of. A plan that cannot be read is left out, as its own check refuses it.
    static std::vector<std::string> Themes();

    std::string theme;
    float soldierInterval = 0;
    Weather weather;
    std::string guideRoom;
    std::vector<Room> rooms;

private:
    // `number` is the line's in the file, from 1.
    void ReadSetting(const std::string& line, int number);
    void ReadRow(std::string line, int number);
    Room FindRoom(int number) const;
    // The line of the file that holds the cell.
    int LineOf(Vec2Int cell) const;

    int guideLine = 0;              // where guideRoom was set, for a refusal
    std::vector<std::string> rows;  // top first
    std::vector<int> rowLines;      // each row's line in the file
    Vec2Int size{0, 0};
};

inline constexpr Vec2Int FourSides[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

}  // namespace game
