#pragma once

#include "sdk/ads/native/IQuvNative.h"

namespace game {

// The front for a native ad: forwards to its client and raises the client's events, all on the main thread.
class QuvNativeAd : public NativeAdEvents {
public:
    QuvNativeAd(const std::string& adUnitID, int tmpType, int x, int y, int width);

    void LoadNativeAd() { client->LoadNativeAd(); }
    void ShowNativeAd() { client->ShowNativeAd(); }
    void HideNativeAd() { client->HideNativeAd(); }

private:
    std::shared_ptr<IQuvNative> client;
};

}  // namespace game
