#include "platform/LogAnalytics.h"

#include "engine/base/Frame.h"
#include "engine/base/Log.h"

namespace platform {

using namespace engine;

void LogAnalytics::CheckDependencies(Callback<std::optional<Status>> onDone) {
    Frame::Post({onDone.GetOwner(), [onDone] { onDone(Status{true, "Available"}); }});
}

void LogAnalytics::Fetch(std::chrono::seconds, Callback<bool> onDone) {
    Frame::Post({onDone.GetOwner(), [onDone] { onDone(true); }});
}

void LogAnalytics::Activate() {
    // Only their number: one of the values is a key.
    Log::Info(fmt::format("[analytics] {} configuration values are active", defaults.size()));
}

void LogAnalytics::LogEvent(const std::string& name, const Entries& parameters) {
    std::string line = "[analytics] " + name;
    for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
    Log::Info(line);
}

}  // namespace platform
