#pragma once

#include <thread>

#include "core/Prelude.h"
#include "engine/bridge/Bridge.h"

namespace game {

// Stands on the bridge in place of a plug-in, and writes down each call as `method(argument, ...)`: texts are quoted,
// and objects go by the last part of their class name.
class RecordingPlugin {
public:
    using Lines = std::vector<std::string>;

    // An object that takes any call, and answers from `answers` or with null.
    BridgeRef Object(const std::string& className);
    // Registers a class whose "getInstance" gives such an object.
    void RegisterSingleton(const std::string& className);

    // The calls since the last time.
    Lines TakeCalls() { return std::exchange(calls, {}); }

    // Calls the listener handed over last from another thread, and waits for it to return.
    void CallBack(const std::string& method, const BridgeArguments& arguments = {}) const;

    // An object whose every getter answers with its own name.
    static BridgeRef Echo(std::map<std::string, BridgeValue> exceptions = {});

    std::map<std::string, BridgeValue> answers;
    BridgeRef listener;

private:
    Lines calls;
};

}  // namespace game
