/*
 * Sends one native ad's requests to the Android plug-in and keeps the answer to the last one. A
 * show depends on that answer, so LoadNativeAd must have finished with STATUS_OK first.
 */
#include "sdk/ads/native/NativeAd.h"

#include "sdk/ads/android/QuvMobSDKYornPlugin.h"
#include "sdk/ads/native/QuvAdNativeListenerProxy.h"
#include "sdk/ads/records/OmbeStatus.h"

namespace game::Android {

NativeAd::NativeAd(std::string adUnitID, int tmpType, int x, int y, int width)
    : adID(std::move(adUnitID)), mType(tmpType), mPosX(x), mPosY(y), mWidth(width) {}

void NativeAd::LoadNativeAd() {
    QuvMobSDKYornPlugin::GetInstance().LoadNativeAD(std::make_shared<QuvAdNativeListenerProxy>(shared_from_this()));
}

void NativeAd::ShowNativeAd() {
    // Before the first answer curEvent is empty, and the show is dropped without raising an event.
    if (!curEvent || curEvent->code != OmbeStatus::STATUS_OK) return;
    QuvMobSDKYornPlugin::GetInstance().ShowNativeAD(std::make_shared<QuvAdNativeListenerProxy>(shared_from_this()),
                                                    Utils::GetOmbeNativeJavaObject(curNative));
}

void NativeAd::HideNativeAd() {
    if (!adID.empty()) QuvMobSDKYornPlugin::GetInstance().HideNativeAD(adID);
}

void NativeAd::onRequestFinish(const std::optional<QuvEvent>& mevent, const std::optional<OmbeNative>& native) {
    // Stored before the event is raised, so a subscriber may call ShowNativeAd from inside
    // OnRequestFinish.
    curEvent = mevent;
    curNative = native;
    OnRequestFinish.Raise(mevent, native);
}

}  // namespace game::Android
