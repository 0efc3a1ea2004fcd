#pragma once

namespace game {

// The fixed places of a banner.
struct QuvBannerPosition {
    static constexpr int NONE = -1;  // the banner stands at a free position
    static constexpr int BANNER_POSITION_TOP_CENTER = 1;
    static constexpr int BANNER_POSITION_BOTTOM_CENTER = 2;
};

}  // namespace game
