#pragma once

#include "engine/bridge/BridgeObject.h"

// The one ad that the plug-in has, for the game's own mine railway, as the objects that its callbacks carry.

namespace platform::HouseAd {

inline constexpr const char* Id = "house-express";
inline constexpr const char* VideoUrl = "house://express";

// The network's status codes that the plug-in reports.
inline constexpr int StatusOk = 0;
inline constexpr int StatusNotInitialised = 1003;
inline constexpr int StatusNotAvailable = 2008;

// Answers the getters of every format's record.
engine::BridgeRef Record(const std::string& placement);
engine::BridgeRef Revenue(const std::string& placement, const std::string& format);
// The outcome of a request that succeeded.
engine::BridgeRef Success();

// Registers the record classes that the game may construct and fill.
void InstallRecordClasses();

}  // namespace platform::HouseAd
