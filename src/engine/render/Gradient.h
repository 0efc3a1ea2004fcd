#pragma once

#include <vector>

#include "engine/base/Color.h"

namespace engine {

// A colour that changes over a time from 0 to 1. Colour and opacity have keys of their own, each in order of time.
struct Gradient {
    struct ColorKey {
        Color color;
        float time;
    };
    struct AlphaKey {
        float alpha;
        float time;
    };

    std::vector<ColorKey> colorKeys{{{1, 1, 1, 1}, 0}, {{1, 1, 1, 1}, 1}};
    std::vector<AlphaKey> alphaKeys{{1, 0}, {1, 1}};

    static Gradient Between(Color first, Color last);

    // Before the first key and after the last, that key holds.
    Color Evaluate(float time) const;
};

}  // namespace engine
