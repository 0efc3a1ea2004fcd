/*
 * Passes audio ad calls over the bridge to the plug-in object that the constructor fetched and
 * kept in java_obj. StartFetch and Show each hand over a new listener proxy built from snapshots
 * of this client's events, so subscribing has to come before the call. The Triton settings go to a
 * class of their own and do not use java_obj.
 */
#include "sdk/ads/audio/AndroidAudioAd.h"

#include <nlohmann/json.hpp>

#include "engine/bridge/Bridge.h"
#include "sdk/ads/audio/AudioFetchProxy.h"
#include "sdk/ads/audio/AudioShowProxy.h"

namespace game::Android {

using namespace engine;

AndroidAudioAd::AndroidAudioAd()
    : java_obj(CallIfPresent<BridgeRef>(Bridge::Class("com.rovidud.quvmobiyornplugin.QuvAudioAd"), "getInstance")) {}

void AndroidAudioAd::StartFetch(const std::string& placementId) {
    CallIfPresent(java_obj, "startFetch", placementId,
                  std::make_shared<AudioFetchProxy>(OnFetchSuccess.Snapshot(), OnFetchFailed.Snapshot()));
}

void AndroidAudioAd::Show(const std::string& placementId) {
    CallIfPresent(java_obj, "show", placementId,
                  std::make_shared<AudioShowProxy>(OnImpression.Snapshot(), OnClick.Snapshot(), OnError.Snapshot(),
                                                   OnReward.Snapshot(), OnClose.Snapshot()));
}

void AndroidAudioAd::Pause(const std::string& placementId) {
    CallIfPresent(java_obj, "pause", placementId);
}

void AndroidAudioAd::Resume(const std::string& placementId) {
    CallIfPresent(java_obj, "resume", placementId);
}

bool AndroidAudioAd::IsAvailable(const std::string& placementId) {
    return CallIfPresent<bool>(java_obj, "isAvailable", placementId);
}

void AndroidAudioAd::SetTritonConfig(const std::string& host, const std::string& stationId,
                                     const ExtraData& extraData) {
    // Keeps its default when extraData is absent. An empty list is a different case and is sent as
    // the text {}.
    BridgeValue extraText;
    if (extraData) {
        auto object = nlohmann::ordered_json::object();
        // ordered_json keeps the order in which keys first appear, and a repeated key takes its
        // last value: a=1, b=2, a=3 gives {"a":"3","b":"2"}.
        for (const auto& [key, value] : *extraData) object[key] = value;
        extraText = object.dump();
    }
    CallIfPresent(Bridge::Class("com.rovidud.quvmobiyornplugin.TritonConfigManager"), "setConfig", host, stationId,
                  extraText);
}

}  // namespace game::Android
