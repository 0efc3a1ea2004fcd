#pragma once

#include <variant>

#include "core/singletons/Singleton.h"
#include "engine/bridge/AnalyticsService.h"

namespace game {

// The game's side of analytics and remote configuration. Events are dropped until the service is known to be
// available. Completions run on the main thread.
class QuvAnalyticsManager : public Singleton<QuvAnalyticsManager> {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<int, std::string>>>;

    void InitAnalytics(Callback<bool> onFinish);
    // Once a run: a second call never completes.
    void InitRemoteConfig(std::chrono::seconds requestInterval,
                          const std::optional<AnalyticsService::Entries>& defaultConfigs,
                          Callback<bool> onFetchCompleted);
    // Safe from any thread.
    void LogEvent(const std::string& eventName, const Parameters& param = {});

private:
    bool initCalled = false;
    std::atomic<bool> available = false;
};

}  // namespace game
