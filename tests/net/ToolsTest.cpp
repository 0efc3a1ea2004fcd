/*
 * Checks the device tools in two surroundings: with no plug-in, where they must still answer, and
 * with recorded plug-in objects, where the calls they make are compared line by line. The second
 * test swaps the platform's tools for a stub to see which device id wins.
 */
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
    // Two tools are called, yet the activity and the context are asked for once: the context found
    // for the first call serves the second.
    EXPECT_EQ(plugin.TakeCalls(), (RecordingPlugin::Lines{"currentActivity()", "getApplicationContext()",
                                                          "vibrate(Context, 60L)", "goSetting(Context)"}));
    EXPECT_EQ(QuvTools::Instance().GetDeviceId(), id);
}

TEST_F(ToolsTest, ThePlatformsIdCountsUnlessItHasNone) {
    struct Tools : Tracked, ITools {
        void Vibrate(VibrateStyle) override {}
        void OpenAppSetting() override {}
        std::optional<std::string> GetDeviceId() override { return id; }
        void SetDevicesId(const std::string&) override {}
        std::optional<std::string> id;
    };
    Tools tools;
    for (const std::optional<std::string>& id : {std::optional<std::string>(), std::optional<std::string>("")}) {
        tools.id = id;
        // value_or replaces only a missing id. An id that is present must come back as the
        // platform gave it, without falling back to Device::UniqueId.
        EXPECT_EQ(QuvTools(&tools).GetDeviceId(), id.value_or(Device::UniqueId()));
    }
}

}  // namespace

}  // namespace game
