/*
 * Turns the ad library's static callbacks into events on the InterstitialAd registered last.
 * GetInterstitial makes a client and registers it through CurrentClient<InterstitialAd>, and the
 * callbacks find it there, since they carry no client of their own. Text from the library goes
 * through Utils::TextOf first, so subscribers get an empty string for null.
 */
#include "sdk/ads/ios/InterstitialAd.h"

#include "sdk/ads/ios/CurrentClient.h"
#include "sdk/ads/ios/Utils.h"

namespace game::iOS {
namespace {

using Current = CurrentClient<InterstitialAd>;

// Raises an event, and logs how far it got.
void RaiseTraced(const char* name, AdEvent<AdAction> InterstitialAd::*event) {
    // The last number logged tells where an event ended: 1 alone means no client was registered, 2
    // means the client had no subscribers, and 3 means the event was raised.
    Log::Info(fmt::format("InterstitialAd{} 1------", name));
    const auto client = Current::Get();
    if (!client) return;
    Log::Info(fmt::format("InterstitialAd{} 2------", name));
    if (!(*client.*event).HasSubscribers()) return;
    Log::Info(fmt::format("InterstitialAd{} 3------", name));
    (*client.*event).Raise();
}

}  // namespace

std::shared_ptr<InterstitialAd> InterstitialAd::GetInterstitial() {
    auto client = std::make_shared<InterstitialAd>();
    // Registration cannot move into the constructor: shared_from_this needs a shared_ptr that
    // already owns the object, and throws std::bad_weak_ptr without one.
    client->CreateInterstitialAdPtr();
    return client;
}

intptr_t InterstitialAd::interstitialAdPtr() {
    return Current::Ptr();
}

std::shared_ptr<InterstitialAd> InterstitialAd::IntPtrToInterstitial(intptr_t ptr) {
    return ClientHandles::Shared()->Find<InterstitialAd>(ptr);
}

void InterstitialAd::CreateInterstitialAdPtr() {
    Current::Set(shared_from_this());
}

// If client A registers and then B does, disposing of A leaves B registered and still receiving
// callbacks.
void InterstitialAd::Dispose() {
    Current::Release(*this);
}

void InterstitialAd::OnInterstitialLoadSuccessCallBack(const char* s) {
    Current::Raise(&InterstitialAd::OnInterstitialLoadSuccess, OmbeInterstitial{{.adId = Utils::TextOf(s)}});
}

void InterstitialAd::OnInterstitialLoadFailedCallBack(int n, const char* s) {
    Current::Raise(&InterstitialAd::OnInterstitialLoadFailed, n, Utils::TextOf(s));
}

void InterstitialAd::OnInterstitialCloseCallBack() {
    RaiseTraced("close", &InterstitialAd::OnInterstitialClose);
}

void InterstitialAd::OnInterstitialClickCallBack() {
    RaiseTraced("click", &InterstitialAd::OnInterstitialClick);
}

void InterstitialAd::OnInterstitialImpressionCallBack() {
    Current::Raise(&InterstitialAd::OnInterstitialImpression);
}

void InterstitialAd::OnInterstitialErrorCallBack(int n, const char* s) {
    Current::Raise(&InterstitialAd::OnInterstitialError, n, Utils::TextOf(s));
}

}  // namespace game::iOS
