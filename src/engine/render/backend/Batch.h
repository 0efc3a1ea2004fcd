#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/render/DrawStatistics.h"
#include "engine/render/Mesh.h"
#include "engine/render/backend/Sdl.h"

namespace engine {

struct AtlasRegion;

// Collects quads for as long as texture and clip stay the same, and hands each such run to SDL in one call.
//
// Between BeginKept and EndKept it only records. When the record matches what a texture of its own already holds,
// one copy of that texture stands in for all of it; when it matches the frame before, it is drawn into that texture
// first. Otherwise it is drawn as usual, in as few calls as if it had never been recorded. The kept texture replaces
// all beneath it, so a kept part belongs at the bottom of a frame, over the black that the frame starts with.
// Records compare textures by address across frames: the atlas only ever adds textures, for as long as the window
// lives, and never draws over a picture it has placed, so an equal record shows equal pixels.
class Batch {
public:
    Batch(SDL_Renderer& renderer, bool premultiplied);

    // Starts a frame whose canvas fills `viewport`, in window pixels.
    void Begin(SDL_Rect viewport);
    void SetClip(Box canvasArea);
    void Add(const AtlasRegion& region, std::span<const Quad> canvasQuads, Color tint, bool additive);
    void Flush();

    void BeginKept();
    void EndKept();
    // For when the renderer has lost what its textures held.
    void ForgetKept() { keptRecord.clear(); }

    // Window pixels to one canvas pixel.
    float WindowScale() const { return scale.x; }
    const DrawStatistics& Statistics() const { return statistics; }

private:
    // Quads of one texture under one clip.
    struct Run {
        SDL_Texture* texture;
        SDL_Rect clip;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;

        bool operator==(const Run& other) const;
    };

    SDL_FPoint ToWindow(Vec2 canvas) const;
    void Submit(SDL_Texture* runTexture, const SDL_Rect& runClip, std::span<const SDL_Vertex> runVertices,
                std::span<const int> runIndices);
    // Draws the runs into the kept texture, made anew if the window has changed size. False if it cannot be made.
    bool Keep(const std::vector<Run>& runs);
    void DrawKept();

    SDL_Renderer& renderer;
    bool premultiplied;
    SDL_Rect viewport{};
    Vec2 scale{0, 0};
    SDL_Rect clip{};
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    DrawStatistics statistics;

    bool recording = false;
    std::vector<Run> record, lastRecord, keptRecord;
    SdlPtr<SDL_Texture> kept;
    SDL_Point keptSize{0, 0};
};

}  // namespace engine
