#pragma once

#include <gmock/gmock.h>

#include "game_support/RecordingPlugin.h"
#include "sdk/ads/android/Utils.h"
#include "sdk/ads/common/AdEvent.h"
#include "sdk/ads/common/QuvMobSDKYornPluginClient.h"
#include "support/EngineTest.h"

namespace game {

using testing::ElementsAre;
using testing::IsEmpty;

// The ad SDK on a bare engine, against a plug-in that only records.
class AdSdkTest : public EngineTest {
protected:
    void InstallPlugin() {
        plugin.RegisterSingleton(Android::Utils::QuvMobYornPlugin);
        plugin.answers["getRewardVideoHandler"] = plugin.answers["getInterstitialHandler"] = plugin.Object("Handler");
    }

    void StartSdk() {
        InstallPlugin();
        Client().Init("token", "key");
        plugin.TakeCalls();
    }

    static QuvMobSDKYornPluginClient& Client() { return QuvMobSDKYornPluginClient::GetQuvMobSDKYornPluginClient(); }

    // Notes each raise by its name, its plain arguments and "@plugin" when it is off the main thread.
    template <class Subscriber>
    void Listen(AdEvent<Subscriber>& event, std::string name) {
        event.Subscribe([this, name](const auto&... arguments) {
            heard.push_back((name + ... + Describe(arguments)) +
                            (std::this_thread::get_id() == mainThread ? "" : " @plugin"));
        });
    }

    RecordingPlugin::Lines TakeHeard() { return std::exchange(heard, {}); }

    RecordingPlugin plugin;
    RecordingPlugin::Lines heard;

private:
    static std::string Describe(const auto& argument) {
        if constexpr (requires { argument->adId; }) {
            return argument ? " " + argument->adId : " none";
        } else {
            return fmt::format(" {}", argument);
        }
    }

    const std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace game
