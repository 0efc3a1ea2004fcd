#pragma once

#include "engine/bridge/AnalyticsService.h"

namespace platform {

// Analytics that never leaves the machine: events go to the log, and a fetch answers with the defaults.
class LogAnalytics : public engine::AnalyticsService {
public:
    void CheckDependencies(engine::Callback<std::optional<Status>> onDone) override;
    void SetDefaults(const Entries& newDefaults) override { defaults = newDefaults; }
    void Fetch(std::chrono::seconds cacheExpiry, engine::Callback<bool> onDone) override;
    void Activate() override;
    void LogEvent(const std::string& name, const Entries& parameters) override;

private:
    Entries defaults;
};

}  // namespace platform
