#pragma once

namespace game {

// The templates from which the plug-in draws a native ad.
struct RovIdudTemplate {
    static constexpr int ICON = 1;
    static constexpr int FEED = 2;
    static constexpr int SIMPLE_FEED = 3;
    static constexpr int BOTTOM_INSTALL = 4;
};

}  // namespace game
