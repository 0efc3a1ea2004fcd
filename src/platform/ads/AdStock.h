#pragma once

#include <set>

#include "engine/bridge/BridgeObject.h"

namespace platform {

// What the formats of the ad plug-in share: which placements have an ad loaded, who waits for one, and who hears of
// the earnings. The game calls the plug-in on the main thread only, and so nothing here is locked.
class AdStock {
public:
    bool initialised = false;
    engine::BridgeRef revenueListener;

    // Loads an ad. Before the plug-in is initialised it calls `failureMethod` on the listener instead.
    bool Load(const std::string& placement, const engine::BridgeRef& listener, const char* failureMethod);
    bool Has(const std::string& placement) const { return loaded.contains(placement); }
    // Uses the loaded ad up. Without one it calls `failureMethod` on the listener instead.
    bool Take(const std::string& placement, const std::string& format, const engine::BridgeRef& listener,
              const char* failureMethod);

    void Await(const std::string& placement, engine::BridgeRef listener);
    void StopAwaiting(const std::string& placement) { waiting.erase(placement); }

private:
    void TellWaiting(const std::string& placement);

    std::set<std::string> loaded;
    std::map<std::string, engine::BridgeRef> waiting;
};

}  // namespace platform
