/*
 * Maps the plug-in's callback names to the client's methods and picks the thread for each, so the
 * client's methods can simply raise their events.
 */
#pragma once

#include "sdk/ads/android/ListenerProxy.h"
#include "sdk/ads/android/Utils.h"
#include "sdk/ads/reward/RewardVideoAd.h"

namespace game::Android {

// Takes the plug-in's reports on a rewarded video to the client.
class QuvRewardVideoAdListenerProxy : public ListenerProxy {
public:
    explicit QuvRewardVideoAdListenerProxy(const std::shared_ptr<RewardVideoAd>& ad)
        : ListenerProxy(Utils::QuvRewardVideoListener) {
        // Not a plain Forward, because the video object must first be turned into an OmbeVideo.
        // The weak pointer keeps this listener from prolonging the client's life; a report that
        // comes after the client is gone is dropped.
        DefineOnMainThread("onLoadSuccess", [weak = std::weak_ptr(ad)](const engine::BridgeRef& video) {
            if (const auto alive = weak.lock()) alive->onLoadSuccess(Utils::GetOmbeVideo(video));
        });
        Forward("onLoadFailed", On::MainThread, ad, &RewardVideoAd::onLoadFailed);
        // Runs on the plug-in's thread, so handlers must hand over any work that belongs on the
        // main thread.
        Forward("onRewardedVideoStart", On::PluginThread, ad, &RewardVideoAd::onRewardedVideoStart);
        Forward("onRewardedVideoPlaying", On::PluginThread, ad, &RewardVideoAd::onRewardedVideoPlaying);
        Forward("onRewardedVideoClose", On::MainThread, ad, &RewardVideoAd::onRewardedVideoClose);
        Forward("onRewardedVideoFinish", On::PluginThread, ad, &RewardVideoAd::onRewardedVideoFinish);
        Forward("onRewardedVideoClick", On::PluginThread, ad, &RewardVideoAd::onRewardedVideoClick);
        Forward("onRewardedVideoRewarded", On::MainThread, ad, &RewardVideoAd::onRewardedVideoRewarded);
        Forward("onRewardedVideoError", On::MainThread, ad, &RewardVideoAd::onRewardedVideoError);
    }
};

}  // namespace game::Android
