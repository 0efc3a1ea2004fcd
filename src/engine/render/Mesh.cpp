/*
 * Builds the quads for stretched, bordered, tiled and partly filled pictures. Borders and tiles
 * are worked out as spans for each axis alone, and AddGrid crosses the two lists into quads.
 * Straight fills cut one rectangle, while round ones are fans of triangles about the centre. The
 * Add methods append, so one mesh can gather several shapes.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

// A stretch of one axis, and the stretch of the picture shown on it.
struct Span {
    float from, to, uvFrom, uvTo;
};
using Spans = std::vector<Span>;

Spans Slice(float from, float to, float pictureSize, float firstBorder, float lastBorder, float unit) {
    // Borders of 10 and 10 on a stretch 10 long bring the unit from 1 down to 0.5. They then take
    // 5 each, and the empty middle is dropped below. Each axis shrinks by itself.
    if (float borders = firstBorder + lastBorder; borders > 0) unit = std::min(unit, (to - from) / borders);
    const float at[] = {from, from + firstBorder * unit, to - lastBorder * unit, to};
    const float uv[] = {0, firstBorder / pictureSize, 1 - lastBorder / pictureSize, 1};
    Spans spans;
    for (int i = 0; i < 3; ++i) {
        if (at[i + 1] > at[i]) spans.push_back({at[i], at[i + 1], uv[i], uv[i + 1]});
    }
    return spans;
}

Spans Repeat(float from, float to, float tileSize, float offset) {
    Spans spans;
    // The loop below would never end with a step of 0 or less.
    if (tileSize <= 0) return spans;
    // Only the fraction of the offset counts, so scrolling can go on in either direction. From 0
    // to 10 with tiles of 4 and an offset of 0.25, the first tile starts at -1 and shows its last
    // three quarters over 0 to 3; the last one, from 7, is cut at 10.
    for (float start = from - (offset - std::floor(offset)) * tileSize; start < to; start += tileSize) {
        float first = std::max(start, from), last = std::min(start + tileSize, to);
        spans.push_back({first, last, (first - start) / tileSize, (last - start) / tileSize});
    }
    return spans;
}

void AddGrid(Mesh& mesh, const Spans& columns, const Spans& rows) {
    for (const Span& y : rows) {
        for (const Span& x : columns) {
            mesh.Add({{x.from, y.from}, {x.to, y.to}}, {{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}});
        }
    }
}

Vertex VertexAt(Box area, Vec2 uv) {
    return {{std::lerp(area.min.x, area.max.x, uv.x), std::lerp(area.min.y, area.max.y, uv.y)}, uv};
}

// One triangle for each eighth of the turn, so that none has to bend round a corner of the picture.
void AddSweep(Mesh& mesh, Box area, float amount, float direction) {
    auto onEdge = [&](float turn) {
        float x = std::sin(turn * 2 * std::numbers::pi_v<float>), y = std::cos(turn * 2 * std::numbers::pi_v<float>);
        // Stretches the direction until it meets the edge of the unit square: an eighth of a turn
        // lands on the corner (1, 1).
        float reach = 0.5f / std::max(std::abs(x), std::abs(y));
        return VertexAt(area, {0.5f + direction * x * reach, 0.5f + y * reach});
    };
    constexpr float Eighth = 0.125f;
    for (float turn = 0; turn < amount; turn += Eighth) {
        // The last triangle stops at the amount: 0.2 gives one from 0 to 0.125 and one from there
        // to 0.2.
        Vertex end = onEdge(std::min(turn + Eighth, amount));
        mesh.quads.push_back({VertexAt(area, {0.5f, 0.5f}), onEdge(turn), end, end});
    }
}

}  // namespace

void Mesh::Add(Box area, Box uv) {
    quads.push_back({{{area.min, uv.min},
                      {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}},
                      {area.max, uv.max},
                      {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}}}});
}

void Mesh::AddSliced(const Sprite& sprite, Box area, float unit) {
    AddGrid(*this, Slice(area.min.x, area.max.x, sprite.size.x, sprite.border.left, sprite.border.right, unit),
            Slice(area.min.y, area.max.y, sprite.size.y, sprite.border.bottom, sprite.border.top, unit));
}

void Mesh::AddFilled(Box area, FillFrom from, float amount) {
    amount = std::min(amount, 1.f);
    if (amount <= 0) return;
    // The cut is made in the picture, and the area then shrinks by the same share, so nothing is
    // squeezed. A quarter from the right shows uv 0.75 to 1 over the rightmost quarter of the
    // area.
    Box uv{{0, 0}, {1, 1}};
    switch (from) {
        case FillFrom::Left: uv.max.x = amount; break;
        case FillFrom::Right: uv.min.x = 1 - amount; break;
        case FillFrom::Bottom: uv.max.y = amount; break;
        case FillFrom::Top: uv.min.y = 1 - amount; break;
        case FillFrom::Clockwise: return AddSweep(*this, area, amount, 1);
        case FillFrom::Anticlockwise: return AddSweep(*this, area, amount, -1);
    }
    Add({VertexAt(area, uv.min).position, VertexAt(area, uv.max).position}, uv);
}

void Mesh::AddTiled(Box area, Vec2 tileSize, Vec2 offset) {
    AddGrid(*this, Repeat(area.min.x, area.max.x, tileSize.x, offset.x),
            Repeat(area.min.y, area.max.y, tileSize.y, offset.y));
}

}  // namespace engine
