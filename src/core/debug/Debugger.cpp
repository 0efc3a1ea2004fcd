/*
 * Builds debug lines and passes them to the engine's log while a shared switch is on. The request,
 * response and analytics helpers format their line and go through Log, and each level ends in the
 * private Write, where the switch is tested. Turning it off therefore silences warnings and errors
 * as well.
 */
#include "core/debug/Debugger.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace game::Debugger {
namespace {

struct Switch {
    std::atomic<bool> on{true};
};

void Write(engine::LogLevel level, const std::string& message) {
    if (IsShowDebug()) engine::Log::Write(level, message);
}

}  // namespace

// Returns the flag itself, so callers both read and set it through this reference.
std::atomic<bool>& IsShowDebug() {
    return engine::Service<Switch>().on;
}

void Log(const std::string& message) {
    Write(engine::LogLevel::Info, message);
}
void LogWarning(const std::string& message) {
    Write(engine::LogLevel::Warning, message);
}
void LogError(const std::string& message) {
    Write(engine::LogLevel::Error, message);
}

void LogRequestInfo(const std::string& action, const engine::Json& form) {
    // With `replace`, invalid UTF-8 turns into a replacement character, where the default handler
    // would throw. An indent of -1 keeps the JSON on one line.
    const std::string json = form.is_null() ? "" : form.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    Log(fmt::format("<color=#00FFFF>{}</color> {}", action, engine::Log::Excerpt(json)));
}

void LogRequestRaw(const std::string& address, const std::string& json) {
    Log(fmt::format("<color=#0F0F0F>[raw req:{}]</color> \n{}", address, engine::Log::Excerpt(json)));
}

void LogResponseInfo(const std::string& typeName, const std::string& json) {
    Log(fmt::format("<color=#00FF00>{}</color>: {}", typeName, engine::Log::Excerpt(json)));
}

void LogResponseRaw(const std::string& json) {
    Log("<color=#0F0F0F>[raw response]</color>: " + engine::Log::Excerpt(json));
}

void LogAnalyticsInfo(const std::string& action, const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::string line = fmt::format("<color=#FFF000>{}</color> ", action);
    // The first parameter shares the action's line, and each later one starts a new line.
    for (const auto& [key, value] : parameters) line += fmt::format("{}: {}\n", key, value);
    Log(line);
}

}  // namespace game::Debugger
