#include "engine/bridge/Device.h"
#include "game_support/RecordingPlugin.h"
#include "net/tools/QuvTools.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using ToolsTest = EngineTest;

TEST_F(ToolsTest, ReachThePluginWithTheApplicationContextAndDoWithoutIt) {
    QuvTools::Instance().Vibrate(VibrateStyle::Light);
    const std::string id = QuvTools(nullptr).GetDeviceId();

    Restart();
    RecordingPlugin plugin;
    plugin.answers = {{"currentActivity", plugin.Object("Activity")},
                      {"getApplicationContext", plugin.Object("Context")}};
    for (const char* name : {Bridge::PlayerClass, "com.zadivovo.game.android.tools.VibrateUtil",
                             "com.zadivovo.game.android.tools.SystemUtil"}) {
        Bridge::Register(plugin.Object(name));
    }
    QuvTools::Instance().Vibrate(VibrateStyle::Heavy);
    QuvTools::Instance().OpenAppSetting();
    EXPECT_EQ(plugin.TakeCalls(), (RecordingPlugin::Lines{"currentActivity()", "getApplicationContext()",
                                                          "vibrate(Context, 60L)", "goSetting(Context)"}));
    EXPECT_EQ(QuvTools::Instance().GetDeviceId(), id);
}

}  // namespace

}  // namespace game
