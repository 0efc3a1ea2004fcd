/*
 * Turns sprites, meshes and text into quads on the canvas and hands them to the Batch with their
 * region of the Atlas. Each draw passes through Place, which transforms the quads and drops those
 * outside the current clip. Sprites are then trimmed to the parts that show, and letters are drawn
 * one by one. The buffers scratch, placed and shown are reused from draw to draw, so their
 * contents last only until the next one.
 */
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
    // Corners 1 and 3 are the neighbours of corner 0, up and across. A sprite 100 pixels wide,
    // drawn whole over 200 units at a window scale of 1.5, gives 3. A side that spans none of the
    // picture is passed over.
    for (int corner : {1, 3}) {
        Vec2 uv = quad[corner].uv - quad[0].uv, side = quad[corner].position - quad[0].position;
        float pixels = Length(uv * sprite.size);
        if (pixels > 0) most = std::max(most, Length(side) / pixels);
    }
    return most > 0 ? most * windowScale : 1;
}

// Window pixels that splitting a picture into the parts that show must spare, to pay for its extra corners.
constexpr float LeastSparedBySplitting = 4096;

// Exact at both ends, so that the parts of a picture meet its own corners.
Vec2 Between(Vec2 a, Vec2 b, float t) {
    return a * (1 - t) + b * t;
}

// Only such a quad can be cut in KeepShownParts, which places the parts by their uv and gives them
// the colour of the first corner.
bool ShowsWholePicture(const Quad& quad) {
    return quad[0].uv == Vec2(0, 0) && quad[1].uv == Vec2(0, 1) && quad[2].uv == Vec2(1, 1) &&
           quad[3].uv == Vec2(1, 0) &&
           std::ranges::all_of(quad, [&](const Vertex& v) { return v.color == quad[0].color; });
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
    // Place must come first: it fills placed, and returning when that is empty is what makes
    // front() below valid. The first quad sets the magnification for the whole mesh.
    if (paint.tint.a <= 0 || !Place(mesh.quads, toCanvas)) return;
    const AtlasRegion& region =
        sprite ? atlas.Picture(*sprite, Magnification(*sprite, placed.front(), batch.WindowScale()), paint.grey)
               : atlas.White();
    if (sprite) KeepShownParts(region);
    batch.Add(region, placed, paint.grey ? Greyed(paint.tint) : paint.tint, paint.additive);
}

void Painter::KeepShownParts(const AtlasRegion& region) {
    const float boundsShare = region.bounds.Size().x * region.bounds.Size().y;
    // The bounds cover the whole picture and there are no parts, so there is nothing to trim.
    if (boundsShare >= 1 && region.parts.empty()) return;
    shown.clear();
    for (const Quad& whole : placed) {
        if (!ShowsWholePicture(whole)) {
            shown.push_back(whole);
            continue;
        }
        const auto at = [&](Vec2 uv) {
            // Blends along the bottom and top edges, then between them, so the parts also fit a
            // quad that is turned or slanted.
            return Vertex{Between(Between(whole[0].position, whole[3].position, uv.x),
                                  Between(whole[1].position, whole[2].position, uv.x), uv.y),
                          uv, whole[0].color};
        };
        const auto add = [&](const Box& part) {
            shown.push_back({at(part.min), at({part.min.x, part.max.y}), at(part.max), at({part.max.x, part.min.y})});
        };
        const Vec2 up = whole[1].position - whole[0].position, across = whole[3].position - whole[0].position;
        // The cross product is the area of the quad, and an area takes the window scale twice.
        const float pixels = std::abs(up.x * across.y - up.y * across.x) * batch.WindowScale() * batch.WindowScale();
        // With bounds of 0.9 and parts of 0.6 of the picture, a quad of 200 by 100 at a scale of 2
        // has 80000 pixels and spares 24000, so it is split. One of 20 by 20 would spare just 480
        // and is drawn as its bounds.
        if (!region.parts.empty() && pixels * (boundsShare - region.partsShare) >= LeastSparedBySplitting) {
            std::ranges::for_each(region.parts, add);
        } else {
            add(region.bounds);
        }
    }
    // Leaves the result where the callers look for it, and the old buffer for the next call.
    std::swap(placed, shown);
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
    // Glyphs are asked for at their size in window pixels, so enlarged text gets larger glyphs
    // instead of stretched ones.
    float scale = Length(toCanvas.y) * batch.WindowScale();
    for (const TextLayout::Line& line : text.Lines()) {
        Vec2 origin = text.Origin(line, area);
        for (const TextLayout::Letter& letter : line.letters) {
            const AtlasGlyph& glyph =
                atlas.Glyph(letter.code, letter.size * scale, outlines ? style.outline / style.size : 0);
            // Skipping a glyph shifts nothing, as each letter carries its own x.
            if (!glyph.region.texture) continue;
            Vec2 pen{origin.x + letter.x, origin.y};
            scratch.quads.clear();
            scratch.Add({pen + glyph.area.min * letter.size, pen + glyph.area.max * letter.size});
            Color color = outlines ? style.outlineColor : letter.color;
            // Lets an outline fade together with its letter.
            if (outlines) color.a *= letter.color.a;
            for (Vertex& vertex : scratch.quads.front()) vertex.color = paint.grey ? Greyed(color) : color;
            // Runs before Place, so the effect works in the text's own space, on one letter at a
            // time, and the clip test sees the corners it has moved. Outlines come with an empty
            // effect.
            if (effect) effect(scratch);
            if (Place(scratch.quads, toCanvas)) batch.Add(glyph.region, placed, paint.tint, paint.additive);
        }
    }
}

bool Painter::Place(std::span<const Quad> quads, const Affine& toCanvas) {
    const Box& clip = clips.back();
    placed.clear();
    // Works on a copy, so the caller's mesh keeps its own coordinates.
    for (Quad quad : quads) {
        unsigned beyond = 0b1111;  // The sides of the clip that every corner lies beyond.
        for (Vertex& vertex : quad) {
            Vec2 at = vertex.position = toCanvas.Point(vertex.position);
            // A side stays set only if all four corners lie beyond it. A quad with some corners to
            // the left and the others above is therefore kept, even if none of it shows; the test
            // drops only what is sure to be outside.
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
    // A nested clip is cut to the one around it: 50 to 150 inside 0 to 100 leaves 50 to 100.
    Vec2 min{std::max(area.min.x, outer.min.x), std::max(area.min.y, outer.min.y)};
    Vec2 max{std::min(area.max.x, outer.max.x), std::min(area.max.y, outer.max.y)};
    clips.push_back({min, max});
    batch.SetClip(clips.back());
}

void Painter::PopClip() {
    // The clip of the whole canvas stays at the bottom, so back() is valid even after one pop too
    // many.
    if (clips.size() > 1) clips.pop_back();
    batch.SetClip(clips.back());
}

}  // namespace engine
