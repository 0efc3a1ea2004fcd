#pragma once

#include <string>

namespace game {

// The ad SDK's settings asset: the studio's account at the ad network.
struct QuvConfig {
    std::string rovidudApiToken_droid;
    std::string rovidudAppKey_droid;
    std::string rovidudApiToken_iOS;
    std::string rovidudAppKey_iOS;

    // Reads the built-in resource of that name. A missing or damaged one is logged and gives empty texts.
    static QuvConfig Load(const std::string& name);
};

}  // namespace game
