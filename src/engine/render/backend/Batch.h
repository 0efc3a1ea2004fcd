#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/render/DrawStatistics.h"
#include "engine/render/Mesh.h"

namespace engine {

struct AtlasRegion;

// Collects quads for as long as texture and clip stay the same, and hands each such run to SDL in one call.
class Batch {
public:
    Batch(SDL_Renderer& renderer, bool premultiplied);

    // Starts a frame whose canvas fills `viewport`, in window pixels.
    void Begin(SDL_Rect viewport);
    void SetClip(Box canvasArea);
    void Add(const AtlasRegion& region, std::span<const Quad> canvasQuads, Color tint, bool additive);
    void Flush();

    // Window pixels to one canvas pixel.
    float WindowScale() const { return scale.x; }
    const DrawStatistics& Statistics() const { return statistics; }

private:
    SDL_FPoint ToWindow(Vec2 canvas) const;

    SDL_Renderer& renderer;
    bool premultiplied;
    SDL_Rect viewport{};
    Vec2 scale{0, 0};
    SDL_Rect clip{};
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    DrawStatistics statistics;
};

}  // namespace engine
