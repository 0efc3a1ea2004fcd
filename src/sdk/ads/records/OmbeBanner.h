/*
 * Adds the placement to the ad id of the base, as plain text with no checks.
 */
#pragma once

#include "sdk/ads/records/AdBase.h"

namespace game {

// A loaded banner.
struct OmbeBanner : AdBase {
    std::string placementId;

    const std::string& getPlacementId() const { return placementId; }
    void setPlacementId(std::string value) { placementId = std::move(value); }
};

}  // namespace game
