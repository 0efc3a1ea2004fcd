#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Service.h"

namespace engine {

// The platform's analytics and remote configuration. Completions run on the main thread, after the call has returned.
class AnalyticsService {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    struct Status {
        bool available;
        std::string name;
    };

    // Null where the platform has none. Set it before the game starts.
    static std::unique_ptr<AnalyticsService>& Installed() { return Service<std::unique_ptr<AnalyticsService>>(); }

    virtual ~AnalyticsService() = default;

    // No status: the check itself failed.
    virtual void CheckDependencies(Callback<std::optional<Status>> onDone) = 0;
    virtual void SetDefaults(const Entries& defaults) = 0;
    virtual void Fetch(std::chrono::seconds cacheExpiry, Callback<bool> onDone) = 0;
    virtual void Activate() = 0;
    // Safe from any thread.
    virtual void LogEvent(const std::string& name, const Entries& parameters) = 0;
};

}  // namespace engine
