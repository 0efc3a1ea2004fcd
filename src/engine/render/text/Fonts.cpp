/*
 * Measures and renders single letters through SDL_ttf, from the Latin face where it has the letter
 * and from the Chinese one otherwise. Each face is one shared font that Open sets to a size and
 * outline, so a font is only as asked for until the next Open of that face. Advances and kernings
 * are measured large, scaled to a font size of 1 and remembered; Render draws at the wanted size
 * and gives its area in the same unit.
 */
#include "engine/render/text/Fonts.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/backend/Sdl.h"

namespace engine {
namespace {

constexpr const char* LatinFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* ChineseFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// SDL_ttf measures in whole pixels, so measuring is done large.
constexpr int MeasuringSize = 256;
constexpr char32_t LastKerned = 0x7e;

SdlPtr<SDL_Surface> RenderWhite(TTF_Font* font, char32_t code) {
    return SdlPtr<SDL_Surface>(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
}

// The rows and columns that hold ink, with one clear pixel all round for the filter to fade into.
SDL_Rect InkOf(const Bitmap& bitmap) {
    SDL_Rect ink{};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            SDL_Rect around{x - 1, y - 1, 3, 3};
            // SDL leaves empty rectangles out of a union, so the first inked pixel sets `ink`, and
            // without ink it stays empty. It may start at -1.
            if (bitmap.At(x, y).a > 0) SDL_UnionRect(&ink, &around, &ink);
        }
    }
    return ink;
}

}  // namespace

Fonts::Fonts() {
    if (TTF_Init() != 0) throw std::runtime_error(fmt::format("Cannot start the text renderer: {}", TTF_GetError()));
}

Fonts::~Fonts() {
    // Fonts must be closed while SDL_ttf is still running.
    for (auto& [face, font] : faces) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* Fonts::Open(Face face, int size, int outline) {
    if (!faces.contains(face)) {
        const char* file = face == Face::Latin ? LatinFile : ChineseFile;
        TTF_Font* font = TTF_OpenFont(file, size);
        if (!font) throw std::runtime_error(fmt::format("{}: {}", file, TTF_GetError()));
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        faces[face] = font;
    }
    TTF_Font* font = faces[face];
    TTF_SetFontSize(font, size);
    TTF_SetFontOutline(font, outline);
    return font;
}

Fonts::Face Fonts::FaceOf(char32_t code) {
    return TTF_GlyphIsProvided32(Open(Face::Latin, MeasuringSize, 0), code) ? Face::Latin : Face::Chinese;
}

float Fonts::Advance(char32_t code) {
    if (auto known = advances.find(code); known != advances.end()) return known->second;
    int advance = 0;
    TTF_GlyphMetrics32(Open(FaceOf(code), MeasuringSize, 0), code, nullptr, nullptr, nullptr, nullptr, &advance);
    return advances[code] = float(advance) / MeasuringSize;
}

float Fonts::Kerning(char32_t left, char32_t right) {
    // Only printable ASCII gets past here, so each letter fits the single char that the pair below
    // gives it.
    if (left <= ' ' || right <= ' ' || left > LastKerned || right > LastKerned) return 0;
    auto [entry, isNew] = kernings.try_emplace(uint64_t(left) << 32 | right);
    if (isNew) {
        // The face keeps its pairs where only the text shaper finds them, so the pair is set with and without.
        TTF_Font* font = Open(Face::Latin, MeasuringSize, 0);
        const char pair[] = {char(left), char(right), 0};
        int width[2] = {};
        for (int kerned : {0, 1}) {
            TTF_SetFontKerning(font, kerned);
            TTF_SizeUTF8(font, pair, &width[kerned], nullptr);
        }
        // Negative when the pair moves closer: widths of 300 without and 290 with kerning give -10
        // / 256, about -0.04.
        entry->second = float(width[1] - width[0]) / MeasuringSize;
    }
    return entry->second;
}

Fonts::Rendering Fonts::Render(char32_t code, int size, int outline) {
    Face face = FaceOf(code);
    // The metrics are read without the outline, before the same font is opened again with it; penX
    // and penY add the outline themselves.
    TTF_Font* font = Open(face, size, 0);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
    // The surface starts at the pen and the ascent, unless the letter reaches beyond them.
    int penX = std::max(-left, 0) + outline, penY = std::max(TTF_FontAscent(font), top) + outline;
    SdlPtr<SDL_Surface> surface = RenderWhite(Open(face, size, outline), code);
    if (!surface) return {};

    Bitmap whole(*surface);
    SDL_Rect ink = InkOf(whole);
    Bitmap cut(ink.w, ink.h, {});
    // The border is skipped, not copied: where `ink` reaches past the surface, At would repeat an
    // inked edge pixel there instead of a clear one.
    for (int y = 1; y < ink.h - 1; ++y) {
        for (int x = 1; x < ink.w - 1; ++x) cut.pixels[y * ink.w + x] = whole.At(ink.x + x, ink.y + y);
    }
    // From rows counted downwards to heights above the baseline: penY 40, ink.y 10 and ink.h 35
    // give a bottom of -5 and a top of 30.
    Vec2 min{float(ink.x - penX), float(penY - ink.y - ink.h)};
    return {std::move(cut), {min / float(size), (min + Vec2{float(ink.w), float(ink.h)}) / float(size)}};
}

}  // namespace engine
