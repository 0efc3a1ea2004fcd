#pragma once

namespace game {

// The release of the ad SDK.
struct Version {
    static constexpr const char* VERSION = "20230417";
};

}  // namespace game
