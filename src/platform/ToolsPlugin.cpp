#include "platform/ToolsPlugin.h"

#include "engine/base/Log.h"
#include "engine/bridge/Bridge.h"

namespace platform {

using namespace engine;

void InstallToolsPlugin() {
    const auto activity = std::make_shared<BridgeObject>("Activity");
    activity->DefineValue("getApplicationContext", std::make_shared<BridgeObject>("Context"));
    Bridge::Define(Bridge::PlayerClass).DefineValue("currentActivity", activity);

    Bridge::Define("com.zadivovo.game.android.tools.VibrateUtil")
        .Define("vibrate", [](const BridgeRef&, int64_t milliseconds) {
            Log::Info(fmt::format("[tools] vibrate for {} ms", milliseconds));
        });
    Bridge::Define("com.zadivovo.game.android.tools.SystemUtil").Define("goSetting", [](const BridgeRef&) {
        Log::Info("[tools] open the app's settings");
    });
}

}  // namespace platform
