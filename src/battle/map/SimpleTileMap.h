#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Prelude.h"

namespace game {

struct Pos {
    static constexpr float Nowhere = 999;

    float X = Nowhere;
    float Y = Nowhere;
};

// One layer of a map file.
struct SimpleTile {
    bool IsRoom() const { return roomPos.X != Pos::Nowhere; }

    std::string name;
    float x = 0;
    int renderOrder = 0;
    bool havCollider = false;
    Pos roomPos;  // of the room's digging tower, in the world
    int layer = 0;
    std::vector<std::pair<Vec2Int, std::string>> tiles;  // cells and the names of their tiles
};

// The content of a map file: its layers, in the order in which they are made.
struct SimpleTileMap {
    // The furthest a cell may lie from the origin on either axis: the shipped maps reach 24. The whole square fits the
    // ground that path finding holds, and every sum the tile maps make of cells stays far from the integers' ends.
    static constexpr int MostCell = 40;
    // The furthest a layer's offset or a digging tower may lie from the origin, in world units. The marker of a layer
    // that is no room, 999, lies within it.
    static constexpr float MostPosition = 1000;

    // Throws, saying what and where, when the text is no map or holds what no map may: a cell beyond MostCell, an
    // object layer that is none, a number that is not what its member means, or layers that the game would write
    // again longer than it reads a map.
    static SimpleTileMap FromJson(const std::string& text);
    std::string ToJson() const;

    // Replaces the layer of that name where it stands, or adds it at the end.
    void Put(SimpleTile layer);

    std::vector<SimpleTile> tiles;
};

}  // namespace game
