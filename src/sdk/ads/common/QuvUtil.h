#pragma once

#include <any>
#include <map>
#include <string>

#include "sdk/ads/common/AdEvent.h"

namespace game {

// The ad SDK's log, written only while the SDK's debug switch is on. Safe from any thread.
class QuvUtil {
public:
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);

    // Steps for relays: one that logs a fixed line whatever the event carries, and one that logs a failure as
    // `lead` followed by its code and message.
    static auto Logging(const char* line) {
        return [line](const auto&...) { Log(line); };
    }
    static AdErrorAction LoggingFailure(const char* lead);

    static std::string FlagText(bool flag) { return flag ? "True" : "False"; }

    // Replaces each 32-bit float among the values by its text.
    static void FloatsToText(std::map<std::string, std::any>& values);
};

}  // namespace game
