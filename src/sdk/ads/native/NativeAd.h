#pragma once

#include "sdk/ads/native/IQuvNative.h"

namespace game::Android {

// The Android client for one native ad. It keeps what the last request brought, and hands that back for a show.
class NativeAd : public IQuvNative, public std::enable_shared_from_this<NativeAd> {
public:
    NativeAd(std::string adUnitID, int tmpType, int x, int y, int width);

    void LoadNativeAd() override;
    void ShowNativeAd() override;
    void HideNativeAd() override;

    const std::string& getNativeID() const { return adID; }
    int getRovIdudTemplate() const { return mType; }
    int getPoX() const { return mPosX; }
    int getPoY() const { return mPosY; }
    int getSizeWidth() const { return mWidth; }

    // Called by the listener.
    void onTemplateImpression() { OnTemplateImpression.Raise(); }
    void onTemplateClick() { OnTemplateClick.Raise(); }
    void onTemplateError(int code, const std::string& message) { OnTemplateError.Raise(code, message); }
    void onRequestFinish(const std::optional<QuvEvent>& mevent, const std::optional<OmbeNative>& native);

private:
    const std::string adID;
    const int mType;
    const int mPosX;
    const int mPosY;
    const int mWidth;
    std::optional<QuvEvent> curEvent;
    std::optional<OmbeNative> curNative;
};

}  // namespace game::Android
