#pragma once

namespace game {

// The size of a banner, as the plug-in reads it.
class AdSize {
public:
    constexpr AdSize(int width, int height) : width(width), height(height) {}

    int Width() const { return width; }
    int Height() const { return height; }

    static const AdSize BANNER;
    static const AdSize LARGEBANNER;
    static const AdSize MEDIUM_RECTANGLE_BANNER;
    static const AdSize SMART_BANNER;  // the plug-in chooses

private:
    int width;
    int height;
};

inline constexpr AdSize AdSize::BANNER{320, 50};
inline constexpr AdSize AdSize::LARGEBANNER{320, 100};
inline constexpr AdSize AdSize::MEDIUM_RECTANGLE_BANNER{300, 250};
inline constexpr AdSize AdSize::SMART_BANNER{-2, -1};

}  // namespace game
