#include "platform/Platform.h"

#include "platform/LogAnalytics.h"
#include "platform/ToolsPlugin.h"
#include "platform/account/LocalAccountServer.h"
#include "platform/ads/AdPlugin.h"

namespace platform {

void Install() {
    InstallToolsPlugin();
    InstallAdPlugin();
    engine::AnalyticsService::Installed() = std::make_unique<LogAnalytics>();
    LocalAccountServer::StartWhereNoServerIsSet();
}

}  // namespace platform
