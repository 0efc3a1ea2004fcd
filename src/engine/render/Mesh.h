#pragma once

#include <array>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

class Sprite;

struct Vertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};  // Over the picture: (0, 0) is its bottom left corner, (1, 1) its top right.
    Color color;
};

// Bottom left, top left, top right, bottom right. A triangle repeats its last corner.
using Quad = std::array<Vertex, 4>;

// Where a partly shown picture grows from. The round ones start at twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

// Quads cut from one picture, ready for a Painter.
struct Mesh {
    std::vector<Quad> quads;

    // Shows the part `uv` of the picture over `area`.
    void Add(Box area, Box uv = {{0, 0}, {1, 1}});
    // Keeps the sprite's borders at `unit` a pixel and stretches the rest. Borders shrink where the area is too small.
    void AddSliced(const Sprite& sprite, Box area, float unit = 1);
    // Shows the share `amount` of a picture that would cover `area`.
    void AddFilled(Box area, FillFrom from, float amount);
    // Repeats the picture at `tileSize`, scrolled by `offset` tiles.
    void AddTiled(Box area, Vec2 tileSize, Vec2 offset = {});
};

}  // namespace engine
