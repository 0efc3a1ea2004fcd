/*
 * Starts the analytics service and its remote configuration, and turns event parameters into text.
 * InitAnalytics sets the flag that LogEvent tests; InitRemoteConfig works independently of it.
 */
#include "sdk/analytics/QuvAnalyticsManager.h"

#include "engine/base/Frame.h"

namespace game {

void QuvAnalyticsManager::InitAnalytics(Callback<bool> onFinish) {
    const auto onChecked = [this, onFinish](const std::optional<AnalyticsService::Status>& status) {
        available = status && status->available;
        if (!available)
            Log::Error("Could not resolve the dependencies of the analytics service: " +
                       (status ? status->name : "no status"));
        onFinish(available);
    };
    if (const auto& service = AnalyticsService::Installed()) {
        service->CheckDependencies({this, onChecked});
    } else {
        // With no service installed the same check runs on an empty status, which counts as
        // unavailable, so onFinish still gets its answer.
        Frame::Post({this, [onChecked] { onChecked(std::nullopt); }});
    }
}

void QuvAnalyticsManager::InitRemoteConfig(std::chrono::seconds requestInterval,
                                           const std::optional<AnalyticsService::Entries>& defaultConfigs,
                                           Callback<bool> onFetchCompleted) {
    // The flag is set before the service is looked up, so a first call that finds no service uses
    // up the one attempt too.
    if (std::exchange(initCalled, true)) return Log::Info("init can be called only once!");
    const auto& service = AnalyticsService::Installed();
    if (!service) return onFetchCompleted(false);

    if (defaultConfigs) {
        Log::Info("Fetching data setDefault");
        service->SetDefaults(*defaultConfigs);
    }
    Log::Info("Fetching data...");
    const auto onFetched = [onFetchCompleted](bool fetched) {
        if (fetched) AnalyticsService::Installed()->Activate();
        onFetchCompleted(fetched);
    };
    service->Fetch(requestInterval, {this, onFetched});
}

void QuvAnalyticsManager::LogEvent(const std::string& eventName, const Parameters& param) {
    // The flag turns true only after an installed service reported itself available, which is why
    // the service is used below without a test.
    if (!available) return;
    AnalyticsService::Entries texts;
    for (const auto& [name, value] : param) {
        // An int 7 becomes "7"; a string keeps its text.
        texts.emplace_back(name, std::visit([](const auto& held) { return fmt::to_string(held); }, value));
    }
    AnalyticsService::Installed()->LogEvent(eventName, texts);
}

}  // namespace game
