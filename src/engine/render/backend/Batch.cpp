#include "engine/render/backend/Batch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/backend/Atlas.h"

namespace engine {
namespace {

Uint8 ToByte(float channel) {
    return Uint8(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

}  // namespace

Batch::Batch(SDL_Renderer& renderer, bool premultiplied) : renderer(renderer), premultiplied(premultiplied) {}

void Batch::Begin(SDL_Rect area) {
    viewport = area;
    scale = {area.w / CanvasSize.x, area.h / CanvasSize.y};
    statistics = {};
    vertices.clear();
    indices.clear();
}

SDL_FPoint Batch::ToWindow(Vec2 canvas) const {
    return {viewport.x + canvas.x * scale.x, viewport.y + (CanvasSize.y - canvas.y) * scale.y};
}

void Batch::SetClip(Box area) {
    Flush();
    SDL_FPoint low = ToWindow(area.min), high = ToWindow(area.max);
    int left = std::lround(low.x), top = std::lround(high.y);
    clip = {left, top, int(std::lround(high.x)) - left, int(std::lround(low.y)) - top};
}

void Batch::Add(const AtlasRegion& region, std::span<const Quad> quads, Color tint, bool additive) {
    if (!region.texture || SDL_RectEmpty(&clip)) return;
    if (region.texture != texture) Flush();
    texture = region.texture;
    for (const Quad& quad : quads) {
        int first = int(vertices.size());
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
        for (const Vertex& vertex : quad) {
            // A premultiplied colour without alpha only adds light, so glows need no draw call of their own.
            float alpha = std::min(vertex.color.a * tint.a, 1.f), weight = premultiplied ? alpha : 1;
            SDL_Color color{ToByte(vertex.color.r * tint.r * weight), ToByte(vertex.color.g * tint.g * weight),
                            ToByte(vertex.color.b * tint.b * weight), ToByte(additive && premultiplied ? 0 : alpha)};
            SDL_FPoint uv{region.uv.x + vertex.uv.x * region.uv.w, region.uv.y + (1 - vertex.uv.y) * region.uv.h};
            vertices.push_back({ToWindow(vertex.position), color, uv});
        }
    }
    statistics.sprites += int(quads.size());
}

void Batch::Flush() {
    if (vertices.empty()) return;
    SDL_RenderSetClipRect(&renderer, &clip);
    SDL_RenderGeometry(&renderer, texture, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
    ++statistics.drawCalls;
    vertices.clear();
    indices.clear();
}

}  // namespace engine
