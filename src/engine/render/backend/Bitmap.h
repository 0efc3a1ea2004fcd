#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Surface;

namespace engine {

// Pixels in memory, top row first, with the colour premultiplied by alpha so that filtering leaves no dark fringes.
struct Bitmap {
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill);
    explicit Bitmap(SDL_Surface& surface);

    // Throws when the file is no readable picture.
    static Bitmap Read(const std::filesystem::path& file);

    // Positions outside the bitmap give the nearest edge pixel.
    Pixel At(int x, int y) const;

    // The smallest rectangle, as a share of the bitmap from its bottom left, that holds every pixel that is not fully
    // transparent and its neighbours, which filtering mixes in. The whole bitmap when it is all transparent.
    Box ShownBounds() const;
    // Rectangles in cells of `cell` pixels, as shares of the bitmap from its bottom left, that hold every pixel that is
    // not fully transparent and its neighbours, which filtering mixes in. Empty when every cell is needed.
    std::vector<Box> ShownParts(int cell) const;

    Bitmap Halved() const;
    Bitmap Greyed() const;
    // One more pixel on every side, repeating the edge, so that neighbours in an atlas do not bleed in.
    Bitmap Padded() const;
    // With plain alpha, for renderers that cannot blend premultiplied colours.
    Bitmap Unmultiplied() const;
};

}  // namespace engine
