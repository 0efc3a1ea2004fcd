#pragma once

#include "sdk/ads/interstitial/IQuvInterstitialAd.h"

namespace game::iOS {

// The iOS client for interstitials. This build has no native ad library, so its operations do nothing; the library's
// callbacks raise the events of the client registered last, on the calling thread.
class InterstitialAd : public IQuvInterstitialAd, public std::enable_shared_from_this<InterstitialAd> {
public:
    using QuvOnInterstitialLoadSuccess = void (*)(const char* s);
    using QuvOnInterstitialLoadFailed = void (*)(int n, const char* s);
    using QuvOnInterstitialClose = void (*)();
    using QuvOnInterstitialClick = void (*)();
    using QuvOnInterstitialImpression = void (*)();
    using QuvOnInterstitialError = void (*)(int n, const char* s);

    static std::shared_ptr<InterstitialAd> GetInterstitial();
    static intptr_t interstitialAdPtr();
    static std::shared_ptr<InterstitialAd> IntPtrToInterstitial(intptr_t ptr);
    void CreateInterstitialAdPtr();
    // Releases the class-wide handle if it is this client's.
    void Dispose();

    void LoadInterstitial(const std::string&) override {}
    bool IsInterstitialAvailable(const std::string&) override { return false; }
    void ShowInterstitial(const std::string&) override {}
    void DestroyInterstitial(const std::string&) override {}
    static void SetInterstitialCallBack(const std::string&) {}

    static void OnInterstitialLoadSuccessCallBack(const char* s);
    static void OnInterstitialLoadFailedCallBack(int n, const char* s);
    static void OnInterstitialCloseCallBack();
    static void OnInterstitialClickCallBack();
    static void OnInterstitialImpressionCallBack();
    static void OnInterstitialErrorCallBack(int n, const char* s);
};

}  // namespace game::iOS
