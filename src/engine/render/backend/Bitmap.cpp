/*
 * Loads bitmaps and derives others from them: halved, grey, padded or with plain alpha. Each
 * derived one is new, filled by Generate from a function of x and y, and the source stays as it
 * was. Colour is multiplied by alpha once, when a surface is taken over, and the later steps count
 * on that. ShownBounds and ShownParts look at alpha alone and turn rows counted from the top into
 * shares counted from the bottom.
 */
#include "engine/render/backend/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/backend/Sdl.h"

namespace engine {
namespace {

using Pixel = Bitmap::Pixel;

template <class PixelAt>
Bitmap Generate(int width, int height, PixelAt pixelAt) {
    Bitmap bitmap(width, height, {});
    Pixel* out = bitmap.pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) *out++ = pixelAt(x, y);
    }
    return bitmap;
}

// Half the denominator is added to round to nearest. A channel of 200 at alpha 128 becomes (25600
// + 127) / 255 = 100; Unmultiplied brings it back as 199, so the round trip can lose a step.
Pixel Scaled(Pixel pixel, int numerator, int denominator) {
    auto scale = [&](int channel) { return uint8_t((channel * numerator + denominator / 2) / denominator); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(size_t(width) * height, fill) {}

Bitmap::Bitmap(SDL_Surface& surface) {
    SdlPtr<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw std::runtime_error(SDL_GetError());
    *this = Generate(rgba->w, rgba->h, [&](int x, int y) {
        // SDL may pad its rows, so they are stepped by pitch, not by width.
        Pixel pixel = static_cast<const Pixel*>(rgba->pixels)[y * (rgba->pitch / sizeof(Pixel)) + x];
        return pixel.a == 255 ? pixel : Scaled(pixel, pixel.a, 255);
    });
}

Bitmap Bitmap::Read(const std::filesystem::path& file) {
    SdlPtr<SDL_Surface> surface(IMG_Load(file.c_str()));
    if (!surface) throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
    return Bitmap(*surface);
}

Pixel Bitmap::At(int x, int y) const {
    // Needs at least one pixel, as clamp may not be given an upper bound below its lower one.
    return pixels[size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
}

Box Bitmap::ShownBounds() const {
    // The limits start crossed, so the first visible pixel sets all four, and right stays -1 if
    // there is none.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const Pixel* row = &pixels[std::size_t(y) * width];
        for (int x = 0; x < width; ++x) {
            if (row[x].a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {{0, 0}, {1, 1}};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // One more for the neighbour and one more because the end is excluded. In a width of 10,
    // visible columns 3 to 5 give left 2 and right 7, so 0.2 to 0.7.
    right = std::min(right + 2, width);
    bottom = std::min(bottom + 2, height);
    return {{left / float(width), 1 - bottom / float(height)}, {right / float(width), 1 - top / float(height)}};
}

std::vector<Box> Bitmap::ShownParts(int cell) const {
    // Rounded up, so a width of 100 in cells of 32 has 4 columns, the last one only partly filled.
    // `cell` must be above zero.
    const int columns = (width + cell - 1) / cell, rows = (height + cell - 1) / cell;
    std::vector<char> shows(std::size_t(columns) * rows, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[std::size_t(y) * width + x].a == 0) continue;
            // A pixel at a cell's border marks the next cell too: with cells of 32, x = 31 marks
            // columns 0 and 1.
            const int left = std::max(x - 1, 0) / cell, right = std::min(x + 1, width - 1) / cell;
            const int top = std::max(y - 1, 0) / cell, bottom = std::min(y + 1, height - 1) / cell;
            for (int row = top; row <= bottom; ++row) {
                for (int column = left; column <= right; ++column) shows[std::size_t(row) * columns + column] = 1;
            }
        }
    }
    if (std::ranges::find(shows, 0) == shows.end()) return {};

    // Runs of cells along each row; a run that repeats the one above it lengthens that instead.
    struct Part {
        int left, right, top, bottom;  // In cells, the last ones excluded.
    };
    std::vector<Part> parts, open;
    // The extra pass after the last row finds no runs, and so moves the parts still open into
    // `parts`.
    for (int row = 0; row <= rows; ++row) {
        std::vector<Part> runs;
        for (int column = 0; row < rows && column < columns;) {
            if (!shows[std::size_t(row) * columns + column]) {
                ++column;
                continue;
            }
            const int left = column;
            while (column < columns && shows[std::size_t(row) * columns + column]) ++column;
            runs.push_back({left, column, row, row + 1});
        }
        // A run with the same left and right as an open part takes over its top and removes it
        // from `open`. What is left there ended above this row and is finished.
        for (Part& run : runs) {
            const auto above = std::ranges::find_if(
                open, [&](const Part& part) { return part.left == run.left && part.right == run.right; });
            if (above != open.end()) {
                run.top = above->top;
                open.erase(above);
            }
        }
        parts.insert(parts.end(), open.begin(), open.end());
        open = std::move(runs);
    }
    std::vector<Box> boxes;
    // The last cell may reach past the edge, so it is cut there: 4 cells of 32 in a width of 100
    // end at 1, not 1.28.
    const auto across = [&](int cells) { return std::min(cells * cell, width) / float(width); };
    const auto up = [&](int cells) { return 1 - std::min(cells * cell, height) / float(height); };
    for (const Part& part : parts)
        boxes.push_back({{across(part.left), up(part.bottom)}, {across(part.right), up(part.top)}});
    return boxes;
}

Bitmap Bitmap::Halved() const {
    // Odd sizes round up, and At repeats the edge: a width of 5 gives 3, whose last column
    // averages column 4 with itself. Premultiplied, clear pixels add no colour to the mean.
    return Generate((width + 1) / 2, (height + 1) / 2, [&](int x, int y) {
        const Pixel block[] = {At(2 * x, 2 * y), At(2 * x + 1, 2 * y), At(2 * x, 2 * y + 1), At(2 * x + 1, 2 * y + 1)};
        auto mean = [&](uint8_t Pixel::*channel) {
            return uint8_t((block[0].*channel + block[1].*channel + block[2].*channel + block[3].*channel + 2) / 4);
        };
        return Pixel{mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    });
}

Bitmap Bitmap::Greyed() const {
    return Generate(width, height, [&](int x, int y) {
        Pixel pixel = At(x, y);
        // The weights add up to 256, so white stays 255 and luma never exceeds alpha if no channel
        // does.
        auto luma = uint8_t((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
        return Pixel{luma, luma, luma, pixel.a};
    });
}

Bitmap Bitmap::Padded() const {
    return Generate(width + 2, height + 2, [&](int x, int y) { return At(x - 1, y - 1); });
}

Bitmap Bitmap::Unmultiplied() const {
    return Generate(width, height, [&](int x, int y) {
        Pixel pixel = At(x, y);
        // Clear pixels are passed through, as their alpha would be a division by zero.
        return pixel.a == 0 ? pixel : Scaled(pixel, 255, pixel.a);
    });
}

}  // namespace engine
