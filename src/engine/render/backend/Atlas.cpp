/*
 * Turns pictures and letters into regions of textures, made when first asked for and looked up
 * afterwards. Picture and Glyph each pack the variant they need into one number as its key, and
 * both hand new bitmaps to Add, which pads them, finds them room on a shelf of a shared page or in
 * a texture of their own, and uploads them. Room once taken is not given back, so the number of
 * variants decides how much texture memory is used.
 */
#include "engine/render/backend/Atlas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/render/Sprite.h"
#include "engine/render/backend/Bitmap.h"
#include "engine/render/text/Fonts.h"

namespace engine {
namespace {

constexpr int LargestPage = 4096;
constexpr int ShelfStep = 16;
// Bilinear filtering stays smooth until about two texels fall on one window pixel.
constexpr float MostTexelsPerPixel = 2.2f;
constexpr int MostHalvings = 5;
// Letters are rendered half as large again as they show, in sizes a third of a doubling apart.
constexpr float GlyphOversampling = 1.55f;
constexpr float GlyphSizesPerDoubling = 3;
constexpr float SmallestGlyph = 16, LargestGlyph = 256;
// Smaller pictures are not worth searching for clear areas.
constexpr int SmallestSplit = 128, SplitCell = 16;

// Adds the source as it is and dims what lies beneath by the source's alpha. A colour with an
// alpha of 0 therefore only adds light, so covering and adding need no change of blend mode.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

int PageSize(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return info.max_texture_width > 0 ? std::min(info.max_texture_width, LargestPage) : LargestPage;
}

}  // namespace

Atlas::Atlas(SDL_Renderer& renderer)
    : renderer(renderer),
      pageSize(PageSize(renderer)),
      premultiplied(SDL_SetRenderDrawBlendMode(&renderer, PremultipliedBlend()) == 0),
      white(Add(Bitmap(2, 2, {255, 255, 255, 255}))) {}

const AtlasRegion& Atlas::Picture(const Sprite& sprite, float magnification, bool grey) {
    int halvings = 0;
    // Density 4 at magnification 0.5 puts 8 texels on a pixel; two halvings bring that to 2, below
    // the limit. The cap also ends the loop when a tiny magnification makes the number huge.
    for (float texels = sprite.density / magnification; texels > MostTexelsPerPixel && halvings < MostHalvings;
         texels /= 2) {
        ++halvings;
    }
    // The lowest bit is grey, the halvings sit above it and the index starts at bit 8: index 3,
    // halved twice and grey, gives 768 + 4 + 1 = 773.
    auto [entry, isNew] = pictures.try_emplace(uint64_t(sprite.index) << 8 | halvings << 1 | grey);
    if (!isNew) return entry->second;
    // The entry already exists, so a picture that cannot be read is reported once for this variant
    // and then returned as an empty region without another try.
    try {
        Bitmap bitmap = Bitmap::Read(Assets::Path(sprite.key));
        for (int i = 0; i < halvings; ++i) bitmap = bitmap.Halved();
        if (grey) bitmap = bitmap.Greyed();
        AtlasRegion& region = entry->second = Add(bitmap);
        region.bounds = bitmap.ShownBounds();
        if (bitmap.width >= SmallestSplit && bitmap.height >= SmallestSplit) {
            region.parts = bitmap.ShownParts(SplitCell);
            region.partsShare = 0;
            for (const Box& part : region.parts) region.partsShare += part.Size().x * part.Size().y;
            // With no parts found, the picture counts as whole.
            if (region.parts.empty()) region.partsShare = 1;
        }
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("Cannot draw a picture: {}", error.what()));
    }
    return entry->second;
}

const AtlasGlyph& Atlas::Glyph(char32_t code, float size, float outline) {
    float wanted = std::clamp(size * GlyphOversampling, SmallestGlyph, LargestGlyph);
    // Rounds up to the next step so that close sizes share one rendering: size 20 wants 31 pixels
    // and gets 32, size 22 wants 34.1 and gets 40.
    int pixels = std::lround(std::exp2(std::ceil(std::log2(wanted) * GlyphSizesPerDoubling) / GlyphSizesPerDoubling));
    // A thin outline keeps at least one pixel instead of rounding away to none.
    int outlinePixels = outline > 0 ? std::clamp<int>(std::lround(outline * pixels), 1, pixels) : 0;
    auto [entry, isNew] = glyphs.try_emplace(uint64_t(code) << 32 | pixels << 16 | outlinePixels);
    if (isNew) {
        Fonts::Rendering glyph = Service<Fonts>().Render(code, pixels, outlinePixels);
        // A letter without pixels keeps its empty entry, so it is not rendered again.
        if (!glyph.bitmap.pixels.empty()) entry->second = {Add(glyph.bitmap), glyph.area};
    }
    return entry->second;
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    Bitmap padded = premultiplied ? bitmap.Padded() : bitmap.Unmultiplied().Padded();
    SDL_Rect place{0, 0, padded.width, padded.height};
    SDL_Point textureSize{place.w, place.h};
    SDL_Texture* texture;
    // A backdrop would waste most of a page, and costs only two draw calls on its own.
    if (place.w > pageSize / 2 || place.h > pageSize / 4) {
        // The sizes include the padding: on a page of 4096, this takes what is wider than 2048 or
        // higher than 1024.
        texture = NewTexture(place.w, place.h);
    } else {
        Shelf& shelf = ShelfFor(place.w, place.h);
        place.x = shelf.used;
        place.y = shelf.top;
        shelf.used += place.w;
        texture = shelf.page;
        textureSize = {pageSize, pageSize};
    }
    SDL_UpdateTexture(texture, &place, padded.pixels.data(), padded.width * int(sizeof(Bitmap::Pixel)));
    float across = 1.f / textureSize.x, down = 1.f / textureSize.y;
    // The region starts one pixel in, past the padding, so that filtering at its edge does not
    // pick up a neighbour on the page.
    return {texture, {(place.x + 1) * across, (place.y + 1) * down, bitmap.width * across, bitmap.height * down}};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    // A height of 100 becomes 112, and shelves from 112 to 168 high will do. The upper limit keeps
    // low pictures from wasting high shelves.
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + width <= pageSize) return shelf;
    }
    // With no shelf yet, the top counts as the page's end, which forces the first page. Later
    // shelves are stacked on the newest page only.
    int top = shelves.empty() ? pageSize : shelves.back().top + shelves.back().height;
    if (top + height > pageSize) return shelves.emplace_back(Shelf{NewTexture(pageSize, pageSize), 0, height, 0});
    return shelves.emplace_back(Shelf{shelves.back().page, top, height, 0});
}

SDL_Texture* Atlas::NewTexture(int width, int height) {
    SdlPtr<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (!texture) throw std::runtime_error(SDL_GetError());
    SDL_SetTextureBlendMode(texture.get(), premultiplied ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // The list owns the texture from here on; callers get a plain pointer that they must not
    // destroy.
    return textures.emplace_back(std::move(texture)).get();
}

}  // namespace engine
