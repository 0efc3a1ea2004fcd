/*
 * Ties callback names of the plug-in's interstitial listener to the InterstitialAd methods that
 * raise the matching events, and picks the thread for each.
 */
#pragma once

#include "sdk/ads/android/ListenerProxy.h"
#include "sdk/ads/android/Utils.h"
#include "sdk/ads/interstitial/InterstitialAd.h"

namespace game::Android {

// Takes the plug-in's reports on an interstitial to the client.
class QuvInterstitialListenerProxy : public ListenerProxy {
public:
    explicit QuvInterstitialListenerProxy(const std::shared_ptr<InterstitialAd>& ad)
        : ListenerProxy(Utils::QuvInterstitialListener) {
        // This report carries an ad object, so it needs a converter to the optional record that
        // the method takes.
        Forward("onInterstitialLoadSuccess", On::MainThread, ad, &InterstitialAd::onInterstitialLoadSuccess,
                &Utils::GetOmbeInterstitial);
        Forward("onInterstitialLoadFailed", On::MainThread, ad, &InterstitialAd::onInterstitialLoadFailed);
        // Subscribers of these two events run on the plug-in's thread, so they have to queue
        // main-thread work themselves, for instance through ThreadUtil::RunOnMainThread.
        Forward("onInterstitialImpression", On::PluginThread, ad, &InterstitialAd::onInterstitialImpression);
        Forward("onInterstitialClick", On::PluginThread, ad, &InterstitialAd::onInterstitialClick);
        Forward("onInterstitialClose", On::MainThread, ad, &InterstitialAd::onInterstitialClose);
        Forward("onInterstitialError", On::MainThread, ad, &InterstitialAd::onInterstitialError);
    }
};

}  // namespace game::Android
