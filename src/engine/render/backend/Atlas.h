#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/backend/Sdl.h"

namespace engine {

class Sprite;
struct Bitmap;

// Where a bitmap lies in a texture. Without a texture there is nothing to draw.
struct AtlasRegion {
    SDL_Texture* texture = nullptr;
    SDL_FRect uv{};
    // Over the picture, as in a Mesh: the box outside which it is fully transparent (see Bitmap), and for a large
    // picture with wide clear areas the parts that show, with the share of the picture that these cover. Drawing
    // only those costs less.
    Box bounds{{0, 0}, {1, 1}};
    std::vector<Box> parts;
    float partsShare = 1;
};

struct AtlasGlyph {
    AtlasRegion region;
    Box area;  // Around the pen on the baseline, for a font size of 1.
};

// Packs pictures and letters into a few large textures as they are first drawn. Each is kept at about the size at
// which it shows, as SDL's renderer has no mipmaps and would otherwise make small things shimmer.
class Atlas {
public:
    explicit Atlas(SDL_Renderer& renderer);

    // False on a renderer that can only blend plain alpha.
    bool Premultiplied() const { return premultiplied; }

    const AtlasRegion& White() const { return white; }
    // `magnification` is the window pixels that one pixel of the sprite covers.
    const AtlasRegion& Picture(const Sprite& sprite, float magnification, bool grey);
    // `size` is the font size in window pixels, and `outline` the outline's width as a share of it.
    const AtlasGlyph& Glyph(char32_t code, float size, float outline);

private:
    // A row of a page, filled from the left with bitmaps of about its height.
    struct Shelf {
        SDL_Texture* page;
        int top, height, used;
    };

    AtlasRegion Add(const Bitmap& bitmap);
    Shelf& ShelfFor(int width, int height);
    SDL_Texture* NewTexture(int width, int height);

    SDL_Renderer& renderer;
    int pageSize;
    bool premultiplied;
    std::vector<SdlPtr<SDL_Texture>> textures;
    std::vector<Shelf> shelves;
    AtlasRegion white;
    std::unordered_map<uint64_t, AtlasRegion> pictures;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs;
};

}  // namespace engine
