#pragma once

#include <string>

namespace game {

// One of the game's ad placements.
class IQuvAd {
public:
    virtual ~IQuvAd() = default;

    virtual std::string InitPlacementId() = 0;
    virtual void LoadAd() = 0;
    virtual bool IsAdAvailable() = 0;
};

}  // namespace game
