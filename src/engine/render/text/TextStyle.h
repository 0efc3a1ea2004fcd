#pragma once

#include "engine/base/Color.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };

// How a text looks. Lengths are in pixels.
struct TextStyle {
    float size = 40;
    Color color;
    float outline = 0;  // How far the outline reaches beyond the letters; a tenth of the size looks right.
    Color outlineColor = colors::Ink;
    TextAlign align = TextAlign::Center;
    TextAnchor anchor = TextAnchor::Middle;
    float lineSpacing = 1;
    bool rich = true;  // Obeys <color=#RRGGBB[AA]> and <size=N> with their closing tags.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
