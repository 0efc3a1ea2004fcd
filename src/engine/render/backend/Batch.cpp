/*
 * Turns quads from canvas to window pixels and hands them to SDL in runs. Add gathers pending
 * triangles; a change of texture or clip, or a call of Flush, sends them on, to SDL directly or,
 * between BeginKept and EndKept, into a record. EndKept then chooses between copying the kept
 * texture, refilling it first, and submitting the runs themselves. SetClip and Add convert by the
 * viewport and scale that Begin sets, so Begin comes first.
 */
#include "engine/render/backend/Batch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/backend/Atlas.h"

namespace engine {
namespace {

Uint8 ToByte(float channel) {
    // Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. The clamp keeps bright tints from
    // leaving the range of a byte.
    return Uint8(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

bool SameBytes(std::span<const SDL_Vertex> a, std::span<const SDL_Vertex> b) {
    // memcmp must not be given the null pointer that an empty span may hold. Vertices are floats
    // and colour bytes without padding, so equal bytes mean equal vertices.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

}  // namespace

bool Batch::Run::operator==(const Run& other) const {
    return texture == other.texture && SDL_RectEquals(&clip, &other.clip) && indices == other.indices &&
           SameBytes(vertices, other.vertices);
}

Batch::Batch(SDL_Renderer& renderer, bool premultiplied) : renderer(renderer), premultiplied(premultiplied) {}

void Batch::Begin(SDL_Rect area) {
    viewport = area;
    scale = {area.w / CanvasSize.x, area.h / CanvasSize.y};
    statistics = {};
    vertices.clear();
    indices.clear();
    recording = false;
    record.clear();
}

SDL_FPoint Batch::ToWindow(Vec2 canvas) const {
    // Canvas y grows upwards and window y downwards, so the canvas's top edge lands on viewport.y.
    return {viewport.x + canvas.x * scale.x, viewport.y + (CanvasSize.y - canvas.y) * scale.y};
}

void Batch::SetClip(Box area) {
    // The pending quads belong to the old clip and must leave before it changes.
    Flush();
    SDL_FPoint low = ToWindow(area.min), high = ToWindow(area.max);
    int left = std::lround(low.x), top = std::lround(high.y);
    // Edges are rounded, not sizes, so areas that share an edge meet without gap or overlap: 10.4
    // to 20.6 becomes left 10, width 11.
    clip = {left, top, int(std::lround(high.x)) - left, int(std::lround(low.y)) - top};
}

void Batch::Add(const AtlasRegion& region, std::span<const Quad> quads, Color tint, bool additive) {
    if (!region.texture || SDL_RectEmpty(&clip)) return;
    if (region.texture != texture) Flush();
    texture = region.texture;
    for (const Quad& quad : quads) {
        int first = int(vertices.size());
        // Two triangles that share the diagonal from corner 0 to corner 2; a second quad starts at
        // 4 and adds 4, 5, 6, 4, 6, 7.
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
        for (const Vertex& vertex : quad) {
            // A premultiplied colour without alpha only adds light, so glows need no draw call of their own.
            float alpha = std::min(vertex.color.a * tint.a, 1.f), weight = premultiplied ? alpha : 1;
            SDL_Color color{ToByte(vertex.color.r * tint.r * weight), ToByte(vertex.color.g * tint.g * weight),
                            ToByte(vertex.color.b * tint.b * weight), ToByte(additive && premultiplied ? 0 : alpha)};
            // Vertex uv counts from the picture's bottom, the region from its top, hence 1 - y.
            SDL_FPoint uv{region.uv.x + vertex.uv.x * region.uv.w, region.uv.y + (1 - vertex.uv.y) * region.uv.h};
            vertices.push_back({ToWindow(vertex.position), color, uv});
        }
    }
    statistics.sprites += int(quads.size());
}

void Batch::Flush() {
    if (vertices.empty()) return;
    if (recording) {
        record.push_back({texture, clip, vertices, indices});
    } else {
        Submit(texture, clip, vertices, indices);
    }
    vertices.clear();
    indices.clear();
}

void Batch::Submit(SDL_Texture* runTexture, const SDL_Rect& runClip, std::span<const SDL_Vertex> runVertices,
                   std::span<const int> runIndices) {
    SDL_RenderSetClipRect(&renderer, &runClip);
    SDL_RenderGeometry(&renderer, runTexture, runVertices.data(), int(runVertices.size()), runIndices.data(),
                       int(runIndices.size()));
    ++statistics.drawCalls;
}

void Batch::BeginKept() {
    Flush();
    recording = true;
    record.clear();
}

void Batch::EndKept() {
    Flush();
    recording = false;
    if (record.empty()) {
        keptRecord.clear();
    } else if (kept && record == keptRecord) {
        // For a picture that stands still, the first frame is drawn as usual, the second fills the
        // texture, and from the third on only this copy is made.
        DrawKept();
    } else if (record == lastRecord && Keep(record)) {
        keptRecord = record;
        DrawKept();
    } else {
        // The last run stays open, so that what follows with the same texture joins its call.
        for (std::size_t i = 0; i + 1 < record.size(); ++i) {
            Submit(record[i].texture, record[i].clip, record[i].vertices, record[i].indices);
        }
        const Run& last = record.back();
        texture = last.texture;
        clip = last.clip;
        vertices = last.vertices;
        indices = last.indices;
    }
    std::swap(record, lastRecord);
    record.clear();
}

bool Batch::Keep(const std::vector<Run>& runs) {
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(&renderer, &size.x, &size.y);
    if (!kept || size.x != keptSize.x || size.y != keptSize.y) {
        kept.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        keptSize = size;
        // A new texture holds nothing yet, so no record may match it, even if a later step fails.
        keptRecord.clear();
        if (!kept) return false;
        // Copied pixel for pixel, over what it replaces.
        SDL_SetTextureBlendMode(kept.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(kept.get(), SDL_ScaleModeNearest);
    }
    // The texture has the size of the window's output, so the runs' window coordinates hold in it
    // unchanged.
    if (SDL_SetRenderTarget(&renderer, kept.get()) != 0) {
        kept.reset();
        return false;
    }
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
    SDL_RenderClear(&renderer);
    for (const Run& run : runs) Submit(run.texture, run.clip, run.vertices, run.indices);
    // Back to the window, as DrawKept reads from the texture that was just drawn into.
    SDL_SetRenderTarget(&renderer, nullptr);
    return true;
}

void Batch::DrawKept() {
    SDL_RenderSetClipRect(&renderer, &viewport);
    SDL_RenderCopy(&renderer, kept.get(), &viewport, &viewport);
    ++statistics.drawCalls;
}

}  // namespace engine
