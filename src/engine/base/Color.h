/*
 * Holds a colour as four floats and does its arithmetic channel by channel, opacity included.
 * Nothing is clamped, so a result can leave the range 0 to 1.
 */
#pragma once

#include <cstdint>

namespace engine {

// Red, green, blue and opacity, each from 0 to 1. White unless said otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Takes 0xRRGGBB; bits above the lowest 24 are ignored, so opacity comes from `alpha` alone.
    // 0xffc531 gives r = 255 / 255 = 1, g = 197 / 255 = 0.77 and b = 49 / 255 = 0.19, rounded.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    // Scales opacity too: White * 0.5f has a = 0.5. Follow with WithAlpha to change the brightness
    // alone.
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};

inline constexpr Color Ink = Color::Hex(0x1b1730);
inline constexpr Color Ground = Color::Hex(0x343a5a);
inline constexpr Color Wall = Color::Hex(0x6c6a9a);
inline constexpr Color Paper = Color::Hex(0xfff8ea);
inline constexpr Color Coin = Color::Hex(0xffc531);
inline constexpr Color Good = Color::Hex(0x6fe06a);
inline constexpr Color Danger = Color::Hex(0xe8553f);
inline constexpr Color Action = Color::Hex(0xffa22e);
inline constexpr Color Zombie = Color::Hex(0x8fce5c);
}  // namespace colors

}  // namespace engine
