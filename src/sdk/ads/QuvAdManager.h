#pragma once

#include "core/singletons/Singleton.h"

namespace game {

// The chain that brings the ads up: analytics, remote configuration where analytics is available, the ad SDK, and
// the first video. A step that fails does not stop it.
class QuvAdManager : public Singleton<QuvAdManager> {
public:
    void Init();
    void InitAdParam();
    void InitAdsSDK(bool debugMode, bool isTestMode);
    void LoadADs();
};

}  // namespace game
