#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>

#include "engine/base/Math.h"
#include "engine/render/backend/Bitmap.h"

struct _TTF_Font;

namespace engine {

// The game's lettering: a rounded Latin face, and a Chinese one for every character that it lacks. Measuring needs
// no window. Lengths are shares of the font size.
class Fonts {
public:
    static constexpr float Ascent = 0.96f;
    static constexpr float Descent = 0.26f;

    struct Rendering {
        Bitmap bitmap;  // White; empty for a blank.
        Box area;       // Around the pen on the baseline.
    };

    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    float Advance(char32_t code);
    // How much further apart than usual this pair stands; mostly negative.
    float Kerning(char32_t left, char32_t right);
    // The letter at a font size in pixels or, with an outline width, only the stroke along its edge.
    Rendering Render(char32_t code, int size, int outline);

private:
    enum class Face { Latin, Chinese };

    Face FaceOf(char32_t code);
    _TTF_Font* Open(Face face, int size, int outline);

    std::map<Face, _TTF_Font*> faces;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<uint64_t, float> kernings;
};

}  // namespace engine
