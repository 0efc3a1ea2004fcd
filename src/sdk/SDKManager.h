#pragma once

#include "core/singletons/Singleton.h"

namespace game {

// Start-up's one call into the online services: begins the ads and the login, and waits for neither.
class SDKManager : public Singleton<SDKManager> {
public:
    void Init();
};

}  // namespace game
