#pragma once

#include <string>
#include <utility>

namespace game {

// What every record that the ad plug-in reports has in common.
struct AdBase {
    std::string adId;

    const std::string& getAdId() const { return adId; }
    void setAdId(std::string value) { adId = std::move(value); }
};

}  // namespace game
