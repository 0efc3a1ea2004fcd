#pragma once

#include "engine/bridge/BridgeObject.h"

// The classes that the platform offers by name. A class is an object that holds its static methods and fields.
// Safe from any thread.

namespace engine::Bridge {

// The class whose static field "currentActivity" is the platform's object for the running game.
inline constexpr const char* PlayerClass = "engine.Player";
// The static method that stands for a class's constructor.
inline constexpr const char* Constructor = "<init>";

// Under the object's class name, in place of any earlier class of that name.
void Register(BridgeRef statics);
// Registers a class without methods, for the caller to fill in before the game starts.
BridgeObject& Define(const std::string& name);

// Both give null when the platform has no such class.
BridgeRef Class(const std::string& name);
BridgeRef New(const std::string& name);

}  // namespace engine::Bridge
