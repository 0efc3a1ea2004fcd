/*
 * Puts one logging front between the game and the platform's audio client. Bind links the client's
 * events to the shared set: a report is logged at once on the reporting thread and raised later on
 * the main thread. The showing flag changes in those main-thread steps, so it follows the client's
 * reports and not the call of Show.
 */
#include "sdk/ads/audio/QuvAudioAd.h"

#include "core/Prelude.h"
#include "sdk/ads/audio/AndroidAudioAd.h"
#include "sdk/ads/common/QuvUtil.h"
#include "sdk/ads/common/ThreadUtil.h"

namespace game {
namespace {

// The plug-in reports this code for an error that leaves the ad playing.
constexpr int errorWhilePlayingOn = -1;

// The instance is optional so that asking for the events or the flag does not create a client.
struct Shared {
    std::optional<QuvAudioAd> instance;
    AudioAdEvents events;
    bool isShowing = false;
};

// Logs where the client reports, and raises on the main thread whoever is subscribed by then.
template <class... Arguments>
std::function<void(Arguments...)> LogAndQueue(auto log, std::function<void(Arguments...)> raise) {
    return [log, queue = QuvSDK::ThreadUtil::Queued(raise)](Arguments... arguments) {
        log(arguments...);
        queue(arguments...);
    };
}

// The same, for those who were subscribed when the client reported.
AdAction LogAndQueueSnapshot(const char* line, const AdEvent<AdAction>& event) {
    // The event is captured by reference and read at each report, so it has to outlive the
    // client's callbacks. Bind passes events of the shared set, not of the client.
    return [line, &event] {
        QuvUtil::Log(line);
        QuvSDK::ThreadUtil::RunOnMainThread(event.Snapshot());
    };
}

void SetShowing(bool showing) {
    Service<Shared>().isShowing = showing;
}

}  // namespace

QuvAudioAd& QuvAudioAd::GetInstance() {
    auto& instance = Service<Shared>().instance;
    // The first call makes the front and binds its client; later calls find the optional filled
    // and do not subscribe again.
    if (!instance) instance.emplace().Bind(std::make_unique<Android::AndroidAudioAd>());
    return *instance;
}

AudioAdEvents& QuvAudioAd::Events() {
    return Service<Shared>().events;
}

bool QuvAudioAd::isShowing() {
    return Service<Shared>().isShowing;
}

void QuvAudioAd::Bind(std::unique_ptr<IAudioAd> newClient) {
    client = std::move(newClient);
    const AudioAdEvents& events = Events();
    // An error with code -1 leaves the flag as it was, so an ad that plays on still counts as
    // showing; another code, say 3, clears it.
    const auto stopUnlessPlayingOn = [](int code, const std::string&) {
        if (code != errorWhilePlayingOn) SetShowing(false);
    };
    // Fetch success, click and reward go to those subscribed at the moment of the report. The
    // other four events look up their subscribers in the main-thread step, so someone who
    // subscribes in between hears only those.
    client->OnFetchSuccess.Subscribe(LogAndQueueSnapshot("AudioAd OnFetchSuccess.", events.OnFetchSuccess));
    client->OnFetchFailed.Subscribe(
        LogAndQueue(QuvUtil::LoggingFailure("AudioAd OnFetchFailed."), events.OnFetchFailed.Relay()));
    client->OnImpression.Subscribe(
        LogAndQueue(QuvUtil::Logging("AudioAd OnImpression."), events.OnImpression.Relay([] { SetShowing(true); })));
    client->OnClick.Subscribe(LogAndQueueSnapshot("AudioAd OnClick.", events.OnClick));
    client->OnError.Subscribe(
        LogAndQueue(QuvUtil::LoggingFailure("AudioAd OnError."), events.OnError.Relay(stopUnlessPlayingOn)));
    client->OnReward.Subscribe(LogAndQueueSnapshot("AudioAd OnReward", events.OnReward));
    client->OnClose.Subscribe(
        LogAndQueue(QuvUtil::Logging("AudioAd Close"), events.OnClose.Relay([] { SetShowing(false); })));
}

void QuvAudioAd::StartFetch(const std::string& placementId) {
    QuvUtil::Log("audio ad start fetch " + placementId);
    if (client) client->StartFetch(placementId);
}

void QuvAudioAd::Show(const std::string& placementId) {
    // IsAvailable is false without a client, so the client can be used unchecked below. A refused
    // show raises no event; the caller can learn of it only from the log.
    if (!IsAvailable(placementId)) return QuvUtil::Log("audio ad could not show casue not available. " + placementId);
    QuvUtil::Log("audio ad show " + placementId);
    client->Show(placementId);
}

bool QuvAudioAd::IsAvailable(const std::string& placementId) {
    const bool available = client && client->IsAvailable(placementId);
    QuvUtil::Log(placementId + " audio ad isAvailable: " + QuvUtil::FlagText(available));
    return available;
}

void QuvAudioAd::Pause(const std::string& placementId) {
    QuvUtil::Log("audio ad pause " + placementId);
    if (client) client->Pause(placementId);
}

void QuvAudioAd::Resume(const std::string& placementId) {
    QuvUtil::Log("audio ad resume " + placementId);
    if (client) client->Resume(placementId);
}

void QuvAudioAd::SetTritonConfig(const std::string& host, const std::string& stationId,
                                 const IAudioAd::ExtraData& extraConfig) {
    QuvUtil::Log("AudioAds SetTritionConfig. host:" + host + ", stationId:" + stationId);
    if (client) client->SetTritonConfig(host, stationId, extraConfig);
}

}  // namespace game
