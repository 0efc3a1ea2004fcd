/*
 * Turns the ad library's static callbacks for rewarded videos into events on the RewardVideoAd
 * registered last. GetRewardVideo makes and registers a client, the callbacks reach it through
 * CurrentClient<RewardVideoAd>, and DestroyRewardVideoAd ends the registration. Null text arrives
 * at subscribers as an empty string.
 */
#include "sdk/ads/ios/RewardVideoAd.h"

#include "sdk/ads/ios/CurrentClient.h"
#include "sdk/ads/ios/Utils.h"

namespace game::iOS {

using Current = CurrentClient<RewardVideoAd>;

std::shared_ptr<RewardVideoAd> RewardVideoAd::GetRewardVideo() {
    // The shared_ptr must exist before CreateRewardVideoAdPtr runs, because shared_from_this
    // throws std::bad_weak_ptr on an object that none owns.
    auto client = std::make_shared<RewardVideoAd>();
    client->CreateRewardVideoAdPtr();
    return client;
}

intptr_t RewardVideoAd::rewardVideoAdPtr() {
    return Current::Ptr();
}

std::shared_ptr<RewardVideoAd> RewardVideoAd::IntPtrToRewardVideo(intptr_t ptr) {
    return ClientHandles::Shared()->Find<RewardVideoAd>(ptr);
}

void RewardVideoAd::CreateRewardVideoAdPtr() {
    Current::Set(shared_from_this());
}

// A client that a later one has replaced changes nothing here, so an old client can be destroyed
// after its successor was made.
void RewardVideoAd::DestroyRewardVideoAd() {
    Current::Release(*this);
}

void RewardVideoAd::OnLoadFailedCallBack(int n, const char* s) {
    Current::Raise(&RewardVideoAd::OnLoadFailed, n, Utils::TextOf(s));
}

void RewardVideoAd::OnLoadSuccessCallBack(const char* s) {
    Current::Raise(&RewardVideoAd::OnLoadSuccess, OmbeVideo{.placementId = Utils::TextOf(s)});
}

void RewardVideoAd::OnRewardedVideoStartCallBack() {
    Current::Raise(&RewardVideoAd::OnRewardedVideoStart);
}

void RewardVideoAd::OnRewardedVideoPlayingCallBack() {
    Current::Raise(&RewardVideoAd::OnRewardedVideoPlaying);
}

void RewardVideoAd::OnRewardedVideoCloseCallBack() {
    Current::Raise(&RewardVideoAd::OnRewardedVideoClose);
}

void RewardVideoAd::OnRewardedVideoFinishCallBack() {
    Current::Raise(&RewardVideoAd::OnRewardedVideoFinish);
}

void RewardVideoAd::OnRewardedVideoClickCallBack() {
    Current::Raise(&RewardVideoAd::OnRewardedVideoClick);
}

// The amount stays text, as the library sent it; a subscriber that needs a number must parse it
// and be ready for an empty string.
void RewardVideoAd::OnRewardedVideoRewardedCallBack(const char* virtualAmount) {
    Current::Raise(&RewardVideoAd::OnRewardedVideoRewarded, Utils::TextOf(virtualAmount));
}

void RewardVideoAd::OnRewardedVideoErrorCallBack(int n, const char* s) {
    Current::Raise(&RewardVideoAd::OnRewardedVideoError, n, Utils::TextOf(s));
}

}  // namespace game::iOS
