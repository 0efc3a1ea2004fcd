/*
 * Starts the ad SDK and passes SDK-wide requests on to the Android plug-in singleton, which the
 * constructor fetches. Both Init overloads meet in InitWith, which also creates the main-thread
 * queue of ThreadUtil. The debug switch lives outside the client as a service of its own, and
 * QuvUtil asks it before it writes a line.
 */
#include "sdk/ads/common/QuvMobSDKYornPluginClient.h"

#include <atomic>

#include "core/Prelude.h"
#include "sdk/ads/android/QuvMobSDKYornPlugin.h"
#include "sdk/ads/common/QuvUtil.h"
#include "sdk/ads/common/ThreadUtil.h"
#include "sdk/ads/common/Version.h"

namespace game {
namespace {

// Atomic because QuvUtil may read it from any thread while the main thread sets it.
struct DebugSwitch {
    std::atomic<bool> on = false;
};

}  // namespace

QuvMobSDKYornPluginClient::QuvMobSDKYornPluginClient() : client(Android::QuvMobSDKYornPlugin::GetInstance()) {}

QuvMobSDKYornPluginClient& QuvMobSDKYornPluginClient::GetQuvMobSDKYornPluginClient() {
    return Service<QuvMobSDKYornPluginClient>();
}

bool QuvMobSDKYornPluginClient::debug() {
    return Service<DebugSwitch>().on;
}

void QuvMobSDKYornPluginClient::Init() {
    InitWith([this] { client.Init(QuvConfig::Load("QuvConfig")); });
}

void QuvMobSDKYornPluginClient::Init(const std::string& apiToken, const std::string& appKey) {
    InitWith([&] { client.Init(apiToken, appKey); });
}

// `initialised` is set last, so a first call that throws leaves inited() false. A repeated call
// runs `initClient` again, but ThreadUtil::Init keeps a queue object that still exists.
void QuvMobSDKYornPluginClient::InitWith(const std::function<void()>& initClient) {
    Log::Info(fmt::format("RovIdudYornPlugin Version :{}", Version::VERSION));
    initClient();
    QuvSDK::ThreadUtil::Init();
    initialised = true;
}

void QuvMobSDKYornPluginClient::SetDebug(bool debug) {
    Service<DebugSwitch>().on = debug;
    client.SetDebug(debug);
}

// The log line appears only if SetDebug(true) came first.
void QuvMobSDKYornPluginClient::SetTestMode() {
    QuvUtil::Log("SetTestMode");
    client.SetTestMode();
}

void QuvMobSDKYornPluginClient::ShowDebugView() {
    client.ShowDebugView();
}

void QuvMobSDKYornPluginClient::SetMuted(bool muted) {
    client.SetMuted(muted);
    QuvUtil::Log("SetMuted: " + QuvUtil::FlagText(muted));
}

void QuvMobSDKYornPluginClient::RegisterAdRevenueListener(AdRevenueAction revenueCallback) {
    Log::Info("RovIdudYornPlugin RegisterAdRevenueListener");
    client.RegisterAdRevenueListener(std::move(revenueCallback));
}

// Goes to the Android singleton directly, since IQuvMobYornPlugin has no operation for cache
// waits.
void QuvMobSDKYornPluginClient::WaitAdCacheForSuccess(const std::string& placementID, QuvWaitBack waitCallBack) {
    Android::QuvMobSDKYornPlugin::GetInstance().WaitAdCacheForSuccess(placementID, std::move(waitCallBack));
}

void QuvMobSDKYornPluginClient::RemoveWaitAdCacheListener(const std::string& placementID) {
    Android::QuvMobSDKYornPlugin::GetInstance().RemoveWaitAdCacheListener(placementID);
}

std::string QuvMobSDKYornPluginClient::GetVersion() const {
    return Version::VERSION;
}

}  // namespace game
