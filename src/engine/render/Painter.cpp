#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/backend/Atlas.h"
#include "engine/render/backend/Batch.h"
#include "engine/render/text/TextLayout.h"

namespace engine {
namespace {

// How many window pixels one pixel of the sprite covers, along the side on which it is stretched most.
float Magnification(const Sprite& sprite, const Quad& quad, float windowScale) {
    float most = 0;
    for (int corner : {1, 3}) {
        Vec2 uv = quad[corner].uv - quad[0].uv, side = quad[corner].position - quad[0].position;
        float pixels = Length(uv * sprite.size);
        if (pixels > 0) most = std::max(most, Length(side) / pixels);
    }
    return most > 0 ? most * windowScale : 1;
}

Color Greyed(Color color) {
    float luma = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {luma, luma, luma, color.a};
}

}  // namespace

Painter::Painter(Batch& batch, Atlas& atlas) : batch(batch), atlas(atlas), clips{{{0, 0}, CanvasSize}} {
    batch.SetClip(clips.back());
}

void Painter::Draw(const Sprite* sprite, Box area, const Affine& toCanvas, const Paint& paint) {
    scratch.quads.clear();
    scratch.Add(area);
    Draw(sprite, scratch, toCanvas, paint);
}

void Painter::Draw(const Sprite* sprite, const Mesh& mesh, const Affine& toCanvas, const Paint& paint) {
    if (paint.tint.a <= 0 || !Place(mesh.quads, toCanvas)) return;
    const AtlasRegion& region =
        sprite ? atlas.Picture(*sprite, Magnification(*sprite, placed.front(), batch.WindowScale()), paint.grey)
               : atlas.White();
    batch.Add(region, placed, paint.grey ? Greyed(paint.tint) : paint.tint, paint.additive);
}

void Painter::Draw(const TextLayout& text, Box area, const Affine& toCanvas, const Paint& paint,
                   const MeshEffect& effect) {
    if (paint.tint.a <= 0) return;
    // All outlines go first, or each would cut into the letter before it.
    if (text.Style().outline > 0) DrawLetters(text, area, toCanvas, paint, {}, true);
    DrawLetters(text, area, toCanvas, paint, effect, false);
}

void Painter::DrawLetters(const TextLayout& text, Box area, const Affine& toCanvas, const Paint& paint,
                          const MeshEffect& effect, bool outlines) {
    const TextStyle& style = text.Style();
    float scale = Length(toCanvas.y) * batch.WindowScale();
    for (const TextLayout::Line& line : text.Lines()) {
        Vec2 origin = text.Origin(line, area);
        for (const TextLayout::Letter& letter : line.letters) {
            const AtlasGlyph& glyph =
                atlas.Glyph(letter.code, letter.size * scale, outlines ? style.outline / style.size : 0);
            if (!glyph.region.texture) continue;
            Vec2 pen{origin.x + letter.x, origin.y};
            scratch.quads.clear();
            scratch.Add({pen + glyph.area.min * letter.size, pen + glyph.area.max * letter.size});
            Color color = outlines ? style.outlineColor : letter.color;
            if (outlines) color.a *= letter.color.a;
            for (Vertex& vertex : scratch.quads.front()) vertex.color = paint.grey ? Greyed(color) : color;
            if (effect) effect(scratch);
            if (Place(scratch.quads, toCanvas)) batch.Add(glyph.region, placed, paint.tint, paint.additive);
        }
    }
}

bool Painter::Place(std::span<const Quad> quads, const Affine& toCanvas) {
    const Box& clip = clips.back();
    placed.clear();
    for (Quad quad : quads) {
        unsigned beyond = 0b1111;  // The sides of the clip that every corner lies beyond.
        for (Vertex& vertex : quad) {
            Vec2 at = vertex.position = toCanvas.Point(vertex.position);
            beyond &= (at.x <= clip.min.x) | (at.x >= clip.max.x) << 1 | (at.y <= clip.min.y) << 2 |
                      (at.y >= clip.max.y) << 3;
        }
        if (!beyond) placed.push_back(quad);
    }
    return !placed.empty();
}

void Painter::BeginKept() {
    batch.BeginKept();
}

void Painter::EndKept() {
    batch.EndKept();
}

void Painter::PushClip(Box area) {
    Box outer = clips.back();
    Vec2 min{std::max(area.min.x, outer.min.x), std::max(area.min.y, outer.min.y)};
    Vec2 max{std::min(area.max.x, outer.max.x), std::min(area.max.y, outer.max.y)};
    clips.push_back({min, max});
    batch.SetClip(clips.back());
}

void Painter::PopClip() {
    if (clips.size() > 1) clips.pop_back();
    batch.SetClip(clips.back());
}

}  // namespace engine
